/*
 * Declares the service that matches panel view types to their controllers' request streams, with
 * the logger as its one injected dependency.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "foundation/logging/ILogger.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/Subject.h"
#include "presentation/panels/IOpenPanelService.h"

namespace corvalla::presentation::panels {

class OpenPanelService final : public IOpenPanelService {
public:
    using Dependencies = platform::di::Deps<foundation::logging::ILogger>;
    using Interfaces = platform::di::Interfaces<IOpenPanelService>;

    explicit OpenPanelService(std::shared_ptr<foundation::logging::ILogger> logger);
    // Completes every stream, so remaining subscribers see an end.
    ~OpenPanelService() override;

    platform::rx::Observable<std::type_index> OnPanelOpened() const override { return opened_; }
    platform::rx::Observable<platform::rx::Unit> ObservePanelOpen(std::type_index viewType) override;
    void OpenPanel(std::type_index viewType) override;
    using IOpenPanelService::OpenPanel;

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;
    // One entry per registered view type; entries are never removed, so a type cannot be
    // registered again later.
    std::map<std::type_index, platform::rx::Subject<platform::rx::Unit>> panelViews_;
    // Shared by all types; carries the view type itself.
    platform::rx::Subject<std::type_index> opened_;
};

}  // namespace corvalla::presentation::panels
