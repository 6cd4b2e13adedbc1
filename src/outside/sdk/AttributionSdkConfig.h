#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "outside/sdk/IAttributionSdkConfig.h"
#include "outside/sdk/ISdkKeys.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::sdk {

// The attribution SDK's keys, read once from the machine's SDK keys (empty when not set).
class AttributionSdkConfig final : public IAttributionSdkConfig {
public:
    static constexpr std::string_view KAndroidDevKey = "Attribution.AndroidDevKey";
    static constexpr std::string_view KIosDevKey = "Attribution.IosDevKey";
    static constexpr std::string_view KStoreAppId = "Attribution.StoreAppId";

    using Interfaces = platform::di::Interfaces<IAttributionSdkConfig>;
    using Dependencies = platform::di::Deps<ISdkKeys>;
    explicit AttributionSdkConfig(std::shared_ptr<ISdkKeys> keys);

    const std::string& DevKey() const override { return runsOnIphone_ ? iosDevKey_ : androidDevKey_; }
    const std::string& StoreAppId() const override { return storeAppId_; }

private:
    std::string androidDevKey_;
    std::string iosDevKey_;
    std::string storeAppId_;
    bool runsOnIphone_ = false;  // desktop builds never do
};

}  // namespace corvalla::outside::sdk
