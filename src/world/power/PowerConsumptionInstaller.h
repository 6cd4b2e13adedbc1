#pragma once

#include "platform/di/Context.h"
#include "world/power/PowerConsumptionAggregationModel.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::world::power {

// Game scene: the power budget, one instance for the power room, the components and the build
// panel, and the sum of the rooms' needs that keeps it (made at start). (The HUD's power label's
// factory joins it, between the two, with the HUD.)
class PowerConsumptionInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<PowerConsumptionModel>().AsSingle();
        context.Bind<PowerConsumptionAggregationModel>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::world::power
