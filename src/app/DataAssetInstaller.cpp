#include "app/DataAssetInstaller.h"

#include <type_traits>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::app {

DataAssetInstaller::DataAssetInstaller(std::shared_ptr<shell::design::DesignTables> tables)
    : tables_(std::move(tables)) {
    if (!tables_) {
        throw platform::core::ArgumentNullError("tables");
    }
}

void DataAssetInstaller::InstallBindings(platform::di::Context& context) {
    tables_->ForEach([&](const auto& asset) {
        using Asset = std::remove_cvref_t<decltype(asset)>;
        // Shares the ownership of the tables; nothing writes to an asset at run time.
        context.BindInstance(std::shared_ptr<Asset>(tables_, const_cast<Asset*>(&asset)));
    });
}

}  // namespace corvalla::app
