#pragma once

#include "platform/di/Context.h"
#include "world/power/PowerConsumptionAggregationModel.h"
#include "world/power/PowerConsumptionController.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::world::power {

// Game scene: the power budget, one instance for the power room, the components and the build
// panel, the HUD's power label's controller factory, and the sum of the rooms' needs that keeps
// the budget (made at start).
class PowerConsumptionInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<PowerConsumptionModel>().AsSingle();
        context.BindFactory<PowerConsumptionController::Factory>();
        context.Bind<PowerConsumptionAggregationModel>().AsSingle().NonLazy();
    }
};

}  // namespace corvalla::world::power
