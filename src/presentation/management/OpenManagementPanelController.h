/*
 * Declares the feature behind the office's button. The constructor only stores the view and the
 * two services; the subscriptions start in Initialize, which comes from the container's
 * IInitializable hook. From then on the class is driven by button clicks and by changes of
 * CanBuild, and keeps no state of its own.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "presentation/management/IOpenManagementPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::presentation::management {

// The office's button: opens the build panel; its bubble bobs while something can be built.
class OpenManagementPanelController final : public foundation::lifetime::AbstractDisposableFeature,
                                            public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IOpenManagementPanelView, panels::IOpenPanelService,
                                            world::dining_room::ITablesUnlockProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    // Makes no subscription yet, so a click before Initialize has no effect through this class.
    OpenManagementPanelController(std::shared_ptr<IOpenManagementPanelView> openManagementPanelView,
                                  std::shared_ptr<panels::IOpenPanelService> openPanelService,
                                  std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider);

    // Meant to run once, as a second call would subscribe both callbacks again.
    void Initialize() override;

private:
    // The callbacks reach these fields through this, so they must stay set while the subscriptions
    // last.
    std::shared_ptr<IOpenManagementPanelView> openManagementPanelView_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<world::dining_room::ITablesUnlockProvider> tablesUnlockProvider_;
};

}  // namespace corvalla::presentation::management
