/*
 * Binds one savegame, shared by its concrete type and its interface, and the scheduler that is
 * created along with the context.
 */
#include "shell/composition/SavegameInstaller.h"

#include "foundation/savegame/SavegameScheduler.h"
#include "shell/savegame/ISavegameLoaderService.h"
#include "shell/savegame/Savegame.h"
#include "shell/savegame/SavegameBinding.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::shell::composition {

void SavegameInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<savegame::Savegame, foundation::savegame::ISavegame>()
        .FromMethod([](platform::di::Context& scope) {
            // This runs when the savegame is first resolved, so the loader service and the
            // preferences must be bound by then.
            return savegame::SavegameBinding::BindSavegame(
                *scope.Resolve<savegame::ISavegameLoaderService>(),
                *scope.Resolve<services::preferences::IPreferences>());
        })
        .AsSingle();
    // NonLazy creates the scheduler even if nothing resolves it.
    context.BindInterfacesTo<foundation::savegame::SavegameScheduler>().AsSingle().NonLazy();
}

}  // namespace corvalla::shell::composition
