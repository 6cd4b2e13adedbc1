#pragma once

#include "economy/time_skip/TimeSkipModel.h"
#include "economy/time_skip/TimeSkipPanelController.h"
#include "economy/time_skip/HeadlessTimeSkipPanelView.h"
#include "platform/di/Context.h"

namespace corvalla::economy::time_skip {

// Game scene: the night skip and its panel (made at start). The panel draws nothing until the
// panels bring the drawn one; the HUD's bubble comes with the HUD.
class TimeSkipInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<TimeSkipModel>().AsSingle();
        context.BindInterfacesAndSelfTo<TimeSkipPanelController>().AsSingle().NonLazy();
        context.Bind<ITimeSkipPanelView>().To<HeadlessTimeSkipPanelView>().AsSingle();
    }
};

}  // namespace corvalla::economy::time_skip
