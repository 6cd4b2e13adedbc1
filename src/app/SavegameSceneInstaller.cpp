#include "app/SavegameSceneInstaller.h"

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "app/PersistenceInstaller.h"
#include "app/SavegameInstaller.h"
#include "presentation/panels/PanelFrameworkInstaller.h"
#include "shell/services/sessions/SessionService.h"

namespace corvalla::app {

using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

void SavegameSceneInstaller::InstallBindings(platform::di::Context& context) {
    DisposerExtensionsUtil::BindDisposers(context, DisposerType::Savegame, "");
    context.Install<SavegameInstaller>();
    context.Install<PersistenceInstaller>();
    // AnalyticsInstaller comes here with the outside services and binds AnalyticsService,
    // SessionService and DataPlatformAnalyticsProvider; until then the sessions stand alone.
    context.BindInterfacesTo<shell::services::sessions::SessionService>().AsSingle();
    context.Install<presentation::panels::PanelFrameworkInstaller>();
}

}  // namespace corvalla::app
