/*
 * Binds the initializer as a single instance that is resolved through its interfaces, not its own
 * type.
 */
#include "shell/composition/InitSceneInstaller.h"

#include "shell/composition/InitSceneInitializer.h"

namespace corvalla::shell::composition {

void InitSceneInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<InitSceneInitializer>().AsSingle();
}

}  // namespace corvalla::shell::composition
