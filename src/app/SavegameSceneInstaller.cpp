/*
 * Composes the savegame scene's context by running its installers in dependency order.
 */
#include "app/SavegameSceneInstaller.h"

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "app/PersistenceInstaller.h"
#include "app/SavegameInstaller.h"
#include "presentation/analytics/AnalyticsInstaller.h"
#include "presentation/panels/PanelFrameworkInstaller.h"

namespace corvalla::app {

using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

void SavegameSceneInstaller::InstallBindings(platform::di::Context& context) {
    DisposerExtensionsUtil::BindDisposers(context, DisposerType::Savegame, "");
    context.Install<SavegameInstaller>();
    // Must follow SavegameInstaller: PersistenceInstaller takes a Savegame in its constructor, so
    // the container needs that binding at the moment it makes the installer, before its
    // InstallBindings runs.
    context.Install<PersistenceInstaller>();
    context.Install<presentation::analytics::AnalyticsInstaller>();
    context.Install<presentation::panels::PanelFrameworkInstaller>();
}

}  // namespace corvalla::app
