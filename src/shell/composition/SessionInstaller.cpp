/*
 * Binds a single offline timer under its interfaces and creates it even if nothing resolves it.
 */
#include "shell/composition/SessionInstaller.h"

#include "shell/services/time/OfflineTimer.h"

namespace corvalla::shell::composition {

void SessionInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<services::time::OfflineTimer>().AsSingle().NonLazy();
}

}  // namespace corvalla::shell::composition
