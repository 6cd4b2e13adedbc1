#pragma once

#include "economy/time_skip/TimeSkipModel.h"
#include "economy/time_skip/TimeSkipPanelController.h"
#include "platform/di/Context.h"

namespace corvalla::economy::time_skip {

// Game scene: the night skip and its panel's controller (made at start). The panel's view and the
// HUD's bubble come with the drawn panel's installer.
class TimeSkipInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<TimeSkipModel>().AsSingle();
        context.BindInterfacesAndSelfTo<TimeSkipPanelController>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::economy::time_skip
