/*
 * Stands in for the rooms, tables, spawn weights, actor data and opening state that economy code
 * reads. Each fake returns its public members, which a test sets through the constructor or writes
 * later. Writing a reactive member also tells its followers, while a plain member is noticed only
 * at the next read.
 */
#pragma once

#include <memory>
#include <vector>

#include "actors/data/IActorBehaviourData.h"
#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/dining_room/ITableProvider.h"
#include "world/kitchen/IKitchenProvider.h"
#include "world/lobby/ILobbyProvider.h"
#include "world/restaurant/IRestaurantProvider.h"

// Rooms, tables and actor data the test sets by hand.
namespace corvalla::economy::testing {

// The duration can be followed, but the income is a plain number that serves as both the base and
// the current amount.
class LobbyFake final : public world::lobby::ILobbyProvider {
public:
    LobbyFake(double durationSeconds, double baseIncome) : duration(durationSeconds), base(baseIncome) {}
    double BaseIncomeAmount() const override { return base; }
    const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const override {
        return duration;
    }
    double IncomeAmount() const override { return base; }

    platform::rx::ReactiveProperty<double> duration;
    double base;
};

// The other way round from the lobby: here the income can be followed and the duration is plain.
class KitchenFake final : public world::kitchen::IKitchenProvider {
public:
    KitchenFake(double durationSeconds, double baseIncome) : duration(durationSeconds), income(baseIncome) {}
    double BaseIncomeAmount() const override { return income.Value(); }
    double DurationSeconds() const override { return duration; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }

    double duration;
    platform::rx::ReactiveProperty<double> income;
};

// Starts locked. Base and current income are the same property, so a test cannot set them apart;
// the duration is fixed at 5 seconds.
class BathroomFake final : public world::bathroom::IBathroomProvider {
public:
    explicit BathroomFake(double baseIncome) : income(baseIncome) {}
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    double BaseIncomeAmount() const override { return income.Value(); }
    double DurationSeconds() const override { return 5.0; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }

    platform::rx::ReactiveProperty<bool> unlocked{false};
    platform::rx::ReactiveProperty<double> income;
};

// As in the kitchen, one property gives both incomes, so a change of it moves the base amount as
// well.
class TableFake final : public world::dining_room::ITableProvider {
public:
    TableFake(world::dining_room::TableType type, double durationSeconds, double baseIncome, bool isUnlocked)
        : tableType(type), duration(durationSeconds), income(baseIncome), unlocked(isUnlocked) {}
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    double BaseIncomeAmount() const override { return income.Value(); }
    world::dining_room::TableType DiningTableType() const override { return tableType; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }
    double DurationSeconds() const override { return duration; }

    world::dining_room::TableType tableType;
    double duration;
    platform::rx::ReactiveProperty<double> income;
    platform::rx::ReactiveProperty<bool> unlocked;
};

class SpawnWeightsFake final : public actors::customers::spawning::ICustomerSpawnStrategy {
public:
    // Never sends a count, so no spawn is triggered through this fake; it serves for its weights.
    platform::rx::Observable<int> OnSpawnEntityCount() const override { return platform::rx::Never<int>(); }
    double GetWeight(world::dining_room::TableType type) const override {
        // Every type other than Small gets the big weight. Both start at 1.0, so the types weigh
        // the same until a test changes one.
        return type == world::dining_room::TableType::Small ? small : big;
    }
    void SetIsEnabled(bool) override {}
    double small = 1.0;
    double big = 1.0;
};

class BehaviourDataFake final : public actors::data::IActorBehaviourData {
public:
    explicit BehaviourDataFake(double toiletChance) : chance(toiletChance) {}
    double PostBillDelaySeconds() const override { return 1.0; }
    double ToiletDecisionSuccessChance() const override { return chance; }
    // Returns a reference to the member, so the fake must outlive whoever keeps the range.
    const foundation::extensions::Range<double>& ManagerIdleTimeRangeSeconds() const override {
        return range;
    }

    double chance;
    foundation::extensions::Range<double> range{1.0, 2.0};
};

// Being open, having an open entrance and receiving guests are one shared property, so they change
// together and a test cannot set one alone.
class RestaurantFake final : public world::restaurant::IRestaurantProvider {
public:
    int OpenMinutes() const override { return openMinutes; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return isOpen; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsEntranceOpen() const override { return isOpen; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanReceiveGuests() const override { return isOpen; }

    // Independent of isOpen: closing the restaurant leaves the 600 minutes as they are.
    int openMinutes = 600;
    platform::rx::ReactiveProperty<bool> isOpen{true};
};

}  // namespace corvalla::economy::testing
