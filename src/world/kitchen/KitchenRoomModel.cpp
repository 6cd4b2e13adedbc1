/*
 * Wires the kitchen's cooking time, boosted income and chef staff to its upgradeable components.
 * The constructor first obtains the values the room reads, then makes the components, their effect
 * model and the tracking on top of them. EffectLines later reads the current figures for display.
 */
#include "world/kitchen/KitchenRoomModel.h"

#include "economy/staff/StaffType.h"

namespace corvalla::world::kitchen {

KitchenRoomModel::KitchenRoomModel(
    const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
    const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
    const std::shared_ptr<area_data::IKitchenData>& kitchenData,
    const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
    const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
    const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
    const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
    const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory)
    : ComponentRoomModel(world::AreaType::Kitchen, allRoomsPersistence, roomUnlockData),
      durationSeconds_(areaBaseValues->GetBaseDurationSeconds(world::AreaType::Kitchen)),
      income_(incomeFactory->Create(incomeBoost->ForArea(world::AreaType::Kitchen))),
      chefStaff_(
          staffCollection->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Chef)->Provider()) {
    // The components come first because the tracking and the power sum below work on them. income_
    // is already set by the initializer list, which SetValueFromUpgrades relies on.
    MakeComponents(kitchenData, *componentFactory);
    MakeEffectModel(*effectFactory);
    Components().TrackUpgradePercentage(kitchenData->GetTotalLevels());
    // The lines depend on the boosted income and the number of hired chefs, so both are passed as
    // triggers. The cooking time needs none, as it stays fixed. The lambda captures this and must
    // not be called after the model is gone.
    Components().TrackAreaEffects({income_->TotalValue().AsUnit(), chefStaff_->HiredStaff().AsUnit()},
                                  [this] { return EffectLines(); });
    SetRequiredPower(Components().SumOfPowerRequirements());
}

// Each call reads the values afresh. The Customers line carries the number of hired chefs, not a
// count of guests.
rooms::AreaComponents::EffectLines KitchenRoomModel::EffectLines() const {
    return {{AreaInformationType::Cash, income_->TotalValue().Value()},
            {AreaInformationType::Time, durationSeconds_},
            {AreaInformationType::Power, static_cast<double>(Components().SumOfPowerRequirements())},
            {AreaInformationType::Customers, static_cast<double>(chefStaff_->HiredStaff().Value())}};
}

}  // namespace corvalla::world::kitchen
