#pragma once

#include "platform/di/Context.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::world::power {

// Game scene: the power budget, one instance for the power room, the components and the build
// panel. (The HUD's power label and the aggregation over the rooms' components join it with them.)
class PowerConsumptionInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<PowerConsumptionModel>().AsSingle();
    }
};

}  // namespace corvalla::world::power
