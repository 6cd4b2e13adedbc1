#pragma once

#include "economy/stars/StarsModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::stars {

// Game scene: the star rating, one instance. (The HUD's star controller factory joins it with the
// HUD.)
class StarsInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<StarsModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::stars
