/*
 * Builds the restroom's components and income, then reports its effect lines. The constructor
 * wires components, effect model, upgrade tracking and power in that order. Later, EffectLines
 * combines the boosted income, the fixed duration, the power sum and the number of unlocked
 * stalls.
 */
#include "world/bathroom/BathroomRoomModel.h"

#include <algorithm>

namespace corvalla::world::bathroom {

BathroomRoomModel::BathroomRoomModel(
    const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
    const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
    std::shared_ptr<area_data::IBathroomData> bathroomData,
    const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
    const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
    const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
    const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
    const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory)
    : ComponentRoomModel(world::AreaType::Bathroom, allRoomsPersistence, roomUnlockData),
      bathroomData_(std::move(bathroomData)),
      durationSeconds_(areaBaseValues->GetBaseDurationSeconds(world::AreaType::Bathroom)),
      income_(incomeFactory->Create(incomeBoost->ForArea(world::AreaType::Bathroom))) {
    // Uses the member because the parameter was moved from and is now null. The components come
    // first, since the tracking and the power sum below work on them. income_ already exists by
    // now, which SetValueFromUpgrades needs.
    MakeComponents(bathroomData_, *componentFactory);
    MakeEffectModel(*effectFactory);
    Components().TrackUpgradePercentage(bathroomData_->GetTotalLevels());
    // The callback captures this without owning it, so it must not be called after the model is
    // gone.
    Components().TrackAreaEffects({income_->TotalValue().AsUnit()}, [this] { return EffectLines(); });
    SetRequiredPower(Components().SumOfPowerRequirements());
}

std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>
BathroomRoomModel::StallComponents() const {
    return ComponentsWithIds(bathroomData_->StallComponentIds());
}

std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>
BathroomRoomModel::SinkComponents() const {
    return ComponentsWithIds(bathroomData_->SinkComponentIds());
}

std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>>
BathroomRoomModel::ComponentsWithIds(const std::vector<int>& ids) const {
    std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>> components;
    for (const auto& [id, bundle] : UpgradeableComponents()) {
        // Order and repeats in ids do not matter, and an id without a component is skipped:
        // components 1, 2, 3 with ids {3, 1, 1, 9} give 1, then 3.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            components.push_back(bundle->Provider());
        }
    }
    return components;
}

rooms::AreaComponents::EffectLines BathroomRoomModel::EffectLines() const {
    const auto stalls = StallComponents();
    // Reads the unlock state at the time of the call: with three stalls of which two are unlocked,
    // the Customers line is 2 x 2 = 4.
    const auto unlockedStalls = std::count_if(stalls.begin(), stalls.end(),
                                              [](const auto& stall) { return stall->IsUnlocked().Value(); });
    return {{AreaInformationType::Cash, income_->TotalValue().Value()},
            {AreaInformationType::Time, durationSeconds_},
            {AreaInformationType::Power, static_cast<double>(Components().SumOfPowerRequirements())},
            {AreaInformationType::Customers, static_cast<double>(StallsPerComponent * unlockedStalls)}};
}

}  // namespace corvalla::world::bathroom
