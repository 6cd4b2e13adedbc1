/*
 * Registers the initializer under its interfaces, which is how its start hook is found.
 */
#include "app/InitSceneInstaller.h"

#include "app/InitSceneInitializer.h"

namespace corvalla::app {

void InitSceneInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<InitSceneInitializer>().AsSingle();
}

}  // namespace corvalla::app
