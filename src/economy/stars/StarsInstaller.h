#pragma once

#include "economy/stars/StarsController.h"
#include "economy/stars/StarsModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::stars {

// Game scene: the star rating, one instance, and the factory of the controller that shows it on
// a star view (the HUD makes one).
class StarsInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<StarsModel>().AsSingle();
        context.BindFactory<StarsController::Factory>();
    }
};

}  // namespace corvalla::economy::stars
