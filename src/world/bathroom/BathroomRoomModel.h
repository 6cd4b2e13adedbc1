/*
 * Models the restroom as a room with upgradeable components, a fixed visit duration and a boosted
 * fee. The summed component value arrives through SetValueFromUpgrades and becomes the base of
 * income_, whose boosted total is what Income and the cash line report. Stalls and sinks are views
 * on the same components, filtered by the id lists in the data.
 */
#pragma once

#include <memory>

#include "economy/boost/BoostableValue.h"
#include "economy/boost/IIncomeBoostCollectionProvider.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/IAreaBaseValuesData.h"
#include "world/area_data/IBathroomData.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/rooms/AreaIncome.h"
#include "world/rooms/ComponentRoomModel.h"

namespace corvalla::world::bathroom {

// The restroom: a fixed toilet time and a fee per visit equal to every component's summed value
// (stalls and sinks alike) times the boost. Each unlocked stall takes two guests.
class BathroomRoomModel final : public rooms::ComponentRoomModel,
                                public rooms::ReactiveIncomeProvider<IBathroomProvider>,
                                public rooms::EarnCashFromIncome {
public:
    // Used for the Customers effect line: three unlocked stalls show 6.
    static constexpr int StallsPerComponent = 2;

    using Interfaces = platform::di::Interfaces<
        IBathroomProvider, rooms::IRoomProvider, rooms::IUnlockableFeatureProvider, IBaseIncomeAmountProvider,
        economy::components::IAreaUpgradeableComponentsCollectionProvider,
        economy::components::IUpgradeableComponentEffectModifier, interactions::IEarnCashInteraction>;
    using Dependencies = platform::di::Deps<
        rooms::IAllRoomsPersistence, rooms::IRoomUnlockData, area_data::IBathroomData,
        area_data::IAreaBaseValuesData, economy::components::UpgradeableComponentModel::Factory,
        economy::components::UpgradeableComponentsEffectModel::Factory,
        economy::boost::IIncomeBoostCollectionProvider, economy::boost::BoostableValue::Factory>;
    // The data, base values, boost provider and income factory are dereferenced during
    // construction, so none of them may be null.
    BathroomRoomModel(
        const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
        const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
        std::shared_ptr<area_data::IBathroomData> bathroomData,
        const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
        const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
        const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
        const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
        const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory);

    double DurationSeconds() const override { return durationSeconds_; }
    // The fee before the boost, while Income gives it after: a base of 10 with a boost of 2 yields
    // 10 here and 20 there.
    double BaseIncomeAmount() const override { return income_->BaseValue(); }
    // Replaces the base instead of adding to it, so the caller must pass the full sum: 10 followed
    // by 15 leaves 15, not 25.
    void SetValueFromUpgrades(double value) override { income_->SetBaseValue(value); }

    // The components whose ids the data lists as stalls (sinks), in the components' order.
    std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>> StallComponents() const;
    std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>> SinkComponents() const;

protected:
    // The reference points into income_, so it must not be kept beyond the life of that object.
    const platform::rx::IReadOnlyReactiveProperty<double>& Income() const override {
        return income_->TotalValue();
    }

private:
    // The shared filter behind StallComponents and SinkComponents. It builds a new list on each
    // call, so callers may change theirs freely, though the components in it are shared.
    std::vector<std::shared_ptr<economy::components::IUpgradeableComponentProvider>> ComponentsWithIds(
        const std::vector<int>& ids) const;
    rooms::AreaComponents::EffectLines EffectLines() const;

    // Kept after construction because the stall and sink id lists are read from it on each call.
    std::shared_ptr<area_data::IBathroomData> bathroomData_;
    // Read once in the constructor; upgrades do not alter it.
    double durationSeconds_;
    std::shared_ptr<economy::boost::BoostableValue> income_;
};

}  // namespace corvalla::world::bathroom
