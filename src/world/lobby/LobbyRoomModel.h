/*
 * Provides the lobby's welcome time and its income per group. The two are independent:
 * SetValueFromUpgrades rewrites the time, while the income comes from a boostable value whose base
 * is set once in the constructor. Readers of the time can subscribe to its changes, whereas
 * IncomeAmount returns a snapshot. One object serves both the lobby interface and the cash
 * interaction, so they report the same amount.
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
#include "platform/rx/ReactiveProperty.h"
#include "world/area_data/IAreaBaseValuesData.h"
#include "world/area_data/ILobbyData.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/lobby/ILobbyProvider.h"
#include "world/rooms/ComponentRoomModel.h"

namespace corvalla::world::lobby {

// The lobby: a welcome time the components shorten, (1 - their summed value) x the base
// duration, and a fixed base income per group times the boost (upgrades do not change it).
class LobbyRoomModel final : public rooms::ComponentRoomModel,
                             public ILobbyProvider,
                             public interactions::IEarnCashInteraction {
public:
    using Interfaces =
        platform::di::Interfaces<ILobbyProvider, rooms::IRoomProvider, rooms::IUnlockableFeatureProvider,
                                 IBaseIncomeAmountProvider, interactions::IEarnCashInteraction,
                                 economy::components::IAreaUpgradeableComponentsCollectionProvider,
                                 economy::components::IUpgradeableComponentEffectModifier>;
    using Dependencies = platform::di::Deps<
        rooms::IAllRoomsPersistence, rooms::IRoomUnlockData, area_data::ILobbyData,
        area_data::IAreaBaseValuesData, economy::components::UpgradeableComponentModel::Factory,
        economy::components::UpgradeableComponentsEffectModel::Factory,
        economy::staff::IAreaStaffCollectionProvider, economy::boost::IIncomeBoostCollectionProvider,
        economy::boost::BoostableValue::Factory>;
    LobbyRoomModel(
        const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
        const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
        const std::shared_ptr<area_data::ILobbyData>& lobbyData,
        const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
        const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
        const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
        const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
        const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
        const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory);

    // The live property rather than a copy, so lobby spots that read it get the latest time.
    const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const override {
        return duration_;
    }
    // The income before the boost is applied; IncomeAmount includes it.
    double BaseIncomeAmount() const override { return income_->BaseValue(); }
    // ILobbyProvider and IEarnCashInteraction: the boosted income now.
    double IncomeAmount() const override { return income_->TotalValue().Value(); }
    // Computes from the base and not from the current time, so repeated calls do not compound.
    // With a base of 10 seconds, 0.25 gives (1 - 0.25) x 10 = 7.5, and a later 0.5 gives 5, not
    // 3.75. A value of 0 restores the base and 1 gives 0 seconds. There is no clamp here, so the
    // caller has to keep the value at 1 or below for the time not to become negative.
    void SetValueFromUpgrades(double value) override {
        duration_.SetValue((1.0 - value) * baseDurationSeconds_);
    }

private:
    // Reads the current time, power and staff, so the result is a snapshot that has to be rebuilt
    // after a change.
    rooms::AreaComponents::EffectLines EffectLines() const;

    // The unshortened time, kept apart from duration_ because each upgrade change starts from it
    // again. It must stay declared above duration_, which is initialised from it.
    double baseDurationSeconds_;
    // Starts at the base and is then changed through SetValueFromUpgrades.
    platform::rx::ReactiveProperty<double> duration_;
    // Holds the base income and applies the lobby area's boost to it.
    std::shared_ptr<economy::boost::BoostableValue> income_;
    // The hosts' staff provider; its hired count feeds the area information and does not enter the
    // welcome time computed here.
    std::shared_ptr<economy::staff::IAreaStaffProvider> hostStaff_;
};

}  // namespace corvalla::world::lobby
