#pragma once

#include "outside/debug/IDebugService.h"
#include "platform/di/Context.h"

namespace corvalla::presentation::cheats {

struct CheatExtensions {
    // Whether the context belongs to a debug build, where cheats exist.
    static bool IsDebugBuild(platform::di::Context& context) {
        const auto debug = context.TryResolve<outside::debug::IDebugService>();
        return debug != nullptr && debug->IsDebug();
    }

    // In a debug build, the cheat container T bound to its interfaces and itself, one instance
    // made when the context starts; in any other build nothing.
    template <class T>
    static void BindCheat(platform::di::Context& context) {
        if (!IsDebugBuild(context)) {
            return;
        }
        context.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::presentation::cheats
