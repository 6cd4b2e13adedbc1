/*
 * Builds the generator room in one pass, and the order matters. The components come first, because
 * the effect model, the upgrade percentage and the power sum are all derived from them. The room's
 * single effect line shows the maximum power as read from the budget, so it is rebuilt when that
 * number changes and not on component changes.
 */
#include "world/power_room/PowerRoomModel.h"

namespace corvalla::world::power_room {

PowerRoomModel::PowerRoomModel(
    const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
    const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
    const std::shared_ptr<area_data::IPowerGenerationData>& generatorData,
    const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
    const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
    std::shared_ptr<power::IPowerConsumptionModifier> powerModifier,
    std::shared_ptr<power::IPowerConsumptionProvider> powerProvider)
    : ComponentRoomModel(world::AreaType::Power, allRoomsPersistence, roomUnlockData),
      powerModifier_(std::move(powerModifier)),
      powerProvider_(std::move(powerProvider)) {
    const int totalLevels = generatorData->GetTotalLevels();
    MakeComponents(generatorData, *componentFactory);
    MakeEffectModel(*effectFactory);
    Components().TrackUpgradePercentage(totalLevels);
    Components().TrackAreaEffects(
        {powerProvider_->MaxPowerConsumption().AsUnit()},
        [this] {
            return rooms::AreaComponents::EffectLines{
                {AreaInformationType::Power,
                 static_cast<double>(powerProvider_->MaxPowerConsumption().Value())}};
        },
        /*componentTriggers=*/false);
    // Taken once at level 1, whatever the generators' saved levels: requirements of 2 and 3 give
    // 5. Without components it stays 0.
    int requiredPower = 0;
    for (const auto& [id, bundle] : UpgradeableComponents()) {
        requiredPower += bundle->Provider()->GetPowerRequirementAtLevel(1);
    }
    SetRequiredPower(requiredPower);
}

}  // namespace corvalla::world::power_room
