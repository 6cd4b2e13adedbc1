#pragma once

#include "platform/di/Context.h"
#include "presentation/panels/OpenPanelService.h"
#include "presentation/panels/PanelManagementService.h"
#include "presentation/panels/PanelOpenAndCloseAllOthersStrategy.h"
#include "presentation/panels/PanelOpenOnTopStrategy.h"
#include "presentation/panels/PanelReplaceTopMostPanelStrategy.h"

namespace corvalla::presentation::panels {

// The stack of open panels, the panel requests and the ways a panel opens; bound with the
// savegame, so a reload starts with no panel open.
class PanelFrameworkInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<PanelManagementService>().AsSingle();
        context.BindInterfacesTo<OpenPanelService>().AsSingle();
        context.Bind<IPanelOpenStrategy>().To<PanelReplaceTopMostPanelStrategy>().AsSingle();
        context.Bind<IPanelOpenOnTopStrategy>().To<PanelOpenOnTopStrategy>().AsSingle();
        context.Bind<IPanelOpenAndCloseAllOthersStrategy>().To<PanelOpenAndCloseAllOthersStrategy>().AsSingle();
    }
};

}  // namespace corvalla::presentation::panels
