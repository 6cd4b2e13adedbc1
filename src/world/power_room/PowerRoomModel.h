/*
 * Links the generators to the shared power budget in both directions. The effect model is given
 * this room as its receiver and delivers the generators' total through SetValueFromUpgrades, which
 * writes it to the budget. The room then reads the maximum back from the budget for its own effect
 * line, so the display shows the stored whole number and not the raw total.
 */
#pragma once

#include <memory>

#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/IPowerGenerationData.h"
#include "world/power/IPowerConsumptionModifier.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/power_room/IPowerRoomProvider.h"
#include "world/rooms/ComponentRoomModel.h"

namespace corvalla::world::power_room {

// The generator room: the generators' summed power gain is the restaurant's maximum power,
// whether or not the room itself is unlocked. It needs no power itself.
class PowerRoomModel final : public rooms::ComponentRoomModel, public IPowerRoomProvider {
public:
    using Interfaces =
        platform::di::Interfaces<IPowerRoomProvider, rooms::IRoomProvider, rooms::IUnlockableFeatureProvider,
                                 economy::components::IAreaUpgradeableComponentsCollectionProvider,
                                 economy::components::IUpgradeableComponentEffectModifier>;
    using Dependencies =
        platform::di::Deps<rooms::IAllRoomsPersistence, rooms::IRoomUnlockData,
                           area_data::IPowerGenerationData,
                           economy::components::UpgradeableComponentModel::Factory,
                           economy::components::UpgradeableComponentsEffectModel::Factory,
                           power::IPowerConsumptionModifier, power::IPowerConsumptionProvider>;
    PowerRoomModel(
        const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
        const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
        const std::shared_ptr<area_data::IPowerGenerationData>& generatorData,
        const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
        const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
        std::shared_ptr<power::IPowerConsumptionModifier> powerModifier,
        std::shared_ptr<power::IPowerConsumptionProvider> powerProvider);

    // The maximum power, truncated toward zero.
    void SetValueFromUpgrades(double value) override {
        // Replaces the old maximum, so value must be the complete total and not an increase. A
        // total of 12.9 is stored as 12. It must fit an int, because the conversion is undefined
        // outside that range.
        powerModifier_->SetMaxPowerConsumption(static_cast<int>(value));
    }

private:
    // Set before the constructor's body makes the effect model, so a total delivered during that
    // step already has its target.
    std::shared_ptr<power::IPowerConsumptionModifier> powerModifier_;
    // The installer binds one model to both interfaces, so what powerModifier_ writes is what this
    // reads.
    std::shared_ptr<power::IPowerConsumptionProvider> powerProvider_;
};

}  // namespace corvalla::world::power_room
