/*
 * Binds the offline timer under its interfaces, as one instance made without waiting for a
 * request.
 */
#include "app/SessionInstaller.h"

#include "shell/services/time/OfflineTimer.h"

namespace corvalla::app {

void SessionInstaller::InstallBindings(platform::di::Context& context) {
    context.BindInterfacesTo<shell::services::time::OfflineTimer>().AsSingle().NonLazy();
}

}  // namespace corvalla::app
