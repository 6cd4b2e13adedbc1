/*
 * Routes requests to open a panel from any feature to the controller registered for that view
 * type. Each type has its own subject, created at registration and kept until the service ends,
 * and a second subject announces the handled requests to everyone else.
 */
#include "presentation/panels/OpenPanelService.h"

#include <string>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/di/TypeName.h"

namespace corvalla::presentation::panels {
namespace {

// The class name without its namespaces, as a log line names a panel.
std::string ShortName(std::type_index type) {
    std::string name = platform::di::Demangle(type.name());
    // Skips the two colons after the last match: "a::b::IView" becomes "IView", and a name without
    // a namespace is returned whole.
    std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

OpenPanelService::OpenPanelService(std::shared_ptr<foundation::logging::ILogger> logger)
    : logger_(std::move(logger)) {}

OpenPanelService::~OpenPanelService() {
    for (auto& [type, requests] : panelViews_) {
        requests.OnCompleted();
    }
    opened_.OnCompleted();
}

platform::rx::Observable<platform::rx::Unit> OpenPanelService::ObservePanelOpen(std::type_index viewType) {
    // A repeated registration leaves the existing subject and its subscribers untouched before the
    // throw.
    auto [entry, added] = panelViews_.try_emplace(viewType);
    if (!added) {
        throw platform::core::InvalidOperationError("A panel controller for " + ShortName(viewType) +
                                                    " is registered already");
    }
    return entry->second;
}

void OpenPanelService::OpenPanel(std::type_index viewType) {
    auto entry = panelViews_.find(viewType);
    if (entry == panelViews_.end()) {
        foundation::logging::LoggerExtensions::Error(*logger_, "Couldn't find panel to open for " + ShortName(viewType));
        return;
    }
    // The controller is told first, so listeners of OnPanelOpened hear of the request after its
    // handler has run. An unregistered type reaches neither.
    entry->second.OnNext(platform::rx::Unit{});
    opened_.OnNext(viewType);
}

}  // namespace corvalla::presentation::panels
