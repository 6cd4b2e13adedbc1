/*
 * Registers how the savegame scene obtains its savegame and keeps it saved.
 */
#include "app/SavegameInstaller.h"

#include "foundation/savegame/SavegameScheduler.h"
#include "shell/savegame/ISavegameLoaderService.h"
#include "shell/savegame/Savegame.h"
#include "shell/savegame/SavegameBinding.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::app {

void SavegameInstaller::InstallBindings(platform::di::Context& context) {
    // Both types resolve to one object, so changes made through Savegame are seen through
    // ISavegame.
    context.Bind<shell::savegame::Savegame, foundation::savegame::ISavegame>()
        .FromMethod([](platform::di::Context& scope) {
            // The loader service comes from SavegameServicesInstaller in the project context,
            // which must therefore be reachable from this scope.
            return shell::savegame::SavegameBinding::BindSavegame(
                *scope.Resolve<shell::savegame::ISavegameLoaderService>(),
                *scope.Resolve<shell::services::preferences::IPreferences>());
        })
        .AsSingle();
    context.BindInterfacesTo<foundation::savegame::SavegameScheduler>().AsSingle().NonLazy();
}

}  // namespace corvalla::app
