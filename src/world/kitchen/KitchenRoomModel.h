/*
 * Combines the room, its upgradeable components and its income in one object that is bound under
 * several interfaces. Upgrades enter through SetValueFromUpgrades as the base income, the
 * boostable value applies the boost, and readers get the total through Income. The cooking time
 * bypasses this path and stays as it was read at construction.
 */
#pragma once

#include <memory>

#include "economy/boost/BoostableValue.h"
#include "economy/boost/IIncomeBoostCollectionProvider.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/IAreaBaseValuesData.h"
#include "world/area_data/IKitchenData.h"
#include "world/kitchen/IKitchenProvider.h"
#include "world/rooms/AreaIncome.h"
#include "world/rooms/ComponentRoomModel.h"

namespace corvalla::world::kitchen {

// The kitchen: a fixed cooking time and an income per meal equal to the components' summed value
// times the boost (the base income of the area base values is not used).
class KitchenRoomModel final : public rooms::ComponentRoomModel,
                               public rooms::ReactiveIncomeProvider<IKitchenProvider>,
                               public rooms::EarnCashFromIncome {
public:
    using Interfaces =
        platform::di::Interfaces<IKitchenProvider, rooms::IRoomProvider, rooms::IUnlockableFeatureProvider,
                                 IBaseIncomeAmountProvider, interactions::IEarnCashInteraction,
                                 economy::components::IAreaUpgradeableComponentsCollectionProvider,
                                 economy::components::IUpgradeableComponentEffectModifier>;
    using Dependencies = platform::di::Deps<
        rooms::IAllRoomsPersistence, rooms::IRoomUnlockData, area_data::IKitchenData,
        area_data::IAreaBaseValuesData, economy::components::UpgradeableComponentModel::Factory,
        economy::components::UpgradeableComponentsEffectModel::Factory,
        economy::staff::IAreaStaffCollectionProvider, economy::boost::IIncomeBoostCollectionProvider,
        economy::boost::BoostableValue::Factory>;
    // The area base values supply only the cooking time here. The pointers are dereferenced during
    // construction, so each must be non-null.
    KitchenRoomModel(
        const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
        const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
        const std::shared_ptr<area_data::IKitchenData>& kitchenData,
        const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
        const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
        const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
        const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
        const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
        const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory);

    // Returns the copy taken at construction, so every meal takes the same time whatever the
    // upgrade level.
    double DurationSeconds() const override { return durationSeconds_; }
    // The income before the boost, which is the value last passed to SetValueFromUpgrades once
    // that has been called.
    double BaseIncomeAmount() const override { return income_->BaseValue(); }
    // Replaces the base income and does not add to it, so value must be the full sum. With a sum
    // of 10 and a boost factor of 2, BaseIncomeAmount gives 10 and Income holds 20.
    void SetValueFromUpgrades(double value) override { income_->SetBaseValue(value); }

protected:
    // Hands out a reference into income_, so it must not be used after this model is destroyed.
    const platform::rx::IReadOnlyReactiveProperty<double>& Income() const override {
        return income_->TotalValue();
    }

private:
    // Builds the displayed figures from current values; the constructor registers it as the
    // callback for income and staff changes.
    rooms::AreaComponents::EffectLines EffectLines() const;

    double durationSeconds_;
    // Holds both the base and the boosted income, so the two cannot drift apart.
    std::shared_ptr<economy::boost::BoostableValue> income_;
    // Read for the number of hired chefs, which is displayed but does not enter the income or the
    // cooking time in this class.
    std::shared_ptr<economy::staff::IAreaStaffProvider> chefStaff_;
};

}  // namespace corvalla::world::kitchen
