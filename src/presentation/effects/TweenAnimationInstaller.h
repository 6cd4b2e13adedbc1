#pragma once

#include "platform/di/Context.h"
#include "presentation/effects/TweenAnimationFactory.h"

namespace corvalla::presentation::effects {

// Game scene: the floating cash texts' animation factory, a new one for every request.
class TweenAnimationInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<TweenAnimationFactory>().AsTransient();
    }
};

}  // namespace corvalla::presentation::effects
