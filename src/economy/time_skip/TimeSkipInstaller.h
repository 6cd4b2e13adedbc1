#pragma once

#include "economy/time_skip/TimeSkipModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::time_skip {

// Game scene: the night skip. Its panel and the HUD's bubble come with the drawn panel's installer.
class TimeSkipInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<TimeSkipModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::time_skip
