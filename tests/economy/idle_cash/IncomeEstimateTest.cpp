/*
 * Builds an idle income estimate from customer rates up to a daily amount and checks each stage,
 * then checks which design tables the importer accepts. The fixture wires the throughput model
 * over fakes, feeds its rates into three income shares, and lets the total apply a star factor to
 * their sum. Tests change the inputs of the fakes and read the results straight after, so an
 * expectation depends on the changes made before it. The importer cases need none of this wiring:
 * they fill small tables and look only at whether construction throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "economy/idle_cash/BathroomIdleCashModel.h"
#include "economy/idle_cash/CustomerThroughputModel.h"
#include "economy/idle_cash/IdleCashModel.h"
#include "economy/idle_cash/IdleImporter.h"
#include "economy/idle_cash/LobbyIdleCashModel.h"
#include "economy/idle_cash/RestaurantIdleCashModel.h"
#include "economy/staff/StaffTestRig.h"
#include "economy/stars/IStarsProvider.h"
#include "economy/support/ClockStub.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "economy/support/WorldFakes.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::economy::idle_cash {
namespace {

using staff::StaffType;
using staff::testing::StaffRig;
using staff::testing::StaffRow;
using world::dining_room::TableType;

// Both walk times end up as plain summands in the 54 s process time expected with one waiter.
class ThroughputDataFake final : public ICustomerThroughputData {
public:
    double WaiterWalkTimeSeconds() const override { return 8.0; }
    double CustomerWalkTimeSeconds() const override { return 6.0; }
};

// Gives 1.5 for 2 stars and 1.0 for other levels up to 3, so a change of stars is visible in the
// total. Above 3 it throws as a table without that row would, which lets a test follow a failed
// lookup.
class FactorFake final : public IIdleEarningFactorData {
public:
    double GetFactorByStarLevel(int stars) const override {
        if (stars > 3) {
            throw shell::design::KeyNotFoundError("no row");
        }
        return stars == 2 ? 1.5 : 1.0;
    }
};

class StarsFake final : public stars::IStarsProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<int>& Stars() const override { return stars; }
    const platform::rx::IReadOnlyReactiveProperty<float>& NextStarProgress() const override {
        return progress;
    }
    // Starts at 2 so the factor of 1.5 applies from construction. Tests set this property directly
    // to trigger a recompute.
    platform::rx::ReactiveProperty<int> stars{2};
    platform::rx::ReactiveProperty<float> progress{0.0f};
};

// Lobby 10 s (rate 0.1), first table 30 s, kitchen 20 s, 2 chefs, waiter walk 8 s, 1 waiter,
// guest walk 6 s: a process time of 30 + 10 + 8 + 6 = 54 s. Bases: lobby 5, one unlocked small
// table 20, kitchen 10, restroom 4 at 50 percent; earning factor 1.5 at the current 2 stars; one
// real second per game minute and 600 opening minutes.
class IncomeEstimateTest : public ::testing::Test {
protected:
    IncomeEstimateTest() {
        // Held under its concrete type so that Inject can be called, then kept through the
        // provider interface which the shares and the tests read.
        auto throughputModel = std::make_shared<CustomerThroughputModel>(
            std::make_shared<ThroughputDataFake>(), staffRig.collection, weights, lobby, tables, kitchen);
        throughputModel->Inject(bag);
        throughput = throughputModel;
        auto lobbyShare = std::make_shared<LobbyIdleCashModel>(throughput, lobby);
        auto restroomShare = std::make_shared<BathroomIdleCashModel>(
            throughput, bathroom, std::make_shared<testing::BehaviourDataFake>(50.0));
        auto tableShare = std::make_shared<RestaurantIdleCashModel>(throughput, tables, kitchen);
        // The order is fixed, because the tests address the shares by index: 0 is the lobby, 1 the
        // restroom, 2 the tables.
        shares = {lobbyShare, restroomShare, tableShare};
        // A braced list needs one element type, hence the casts to the common base. Injection
        // follows the data: throughput first, then the shares, then the total that reads them, all
        // with the same bag.
        for (const auto& share :
             {std::static_pointer_cast<foundation::lifetime::AbstractDisposableFeature>(lobbyShare),
              std::static_pointer_cast<foundation::lifetime::AbstractDisposableFeature>(restroomShare),
              std::static_pointer_cast<foundation::lifetime::AbstractDisposableFeature>(tableShare)}) {
            share->Inject(bag);
        }
        total = std::make_shared<IdleCashModel>(std::make_shared<testing::RecordingLogger>(),
                                                std::make_shared<FactorFake>(), shares, throughput, clock,
                                                restaurant, stars);
        total->Inject(bag);
    }

    // The minimum of 0 in both rows is what lets a test fire everybody, and the cash of 1000 pays
    // for the hires.
    StaffRig staffRig{{StaffRow(StaffType::Chef, 10, 0), StaffRow(StaffType::Waiter, 10, 0)},
                      {{StaffType::Chef, 2}, {StaffType::Waiter, 1}},
                      1000};
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<testing::SpawnWeightsFake> weights = std::make_shared<testing::SpawnWeightsFake>();
    std::shared_ptr<testing::LobbyFake> lobby = std::make_shared<testing::LobbyFake>(10.0, 5.0);
    std::shared_ptr<testing::KitchenFake> kitchen = std::make_shared<testing::KitchenFake>(20.0, 10.0);
    std::shared_ptr<testing::BathroomFake> bathroom = std::make_shared<testing::BathroomFake>(4.0);
    std::shared_ptr<testing::TableFake> small =
        std::make_shared<testing::TableFake>(TableType::Small, 30.0, 20.0, true);
    // Locked, so despite its own duration and income it must add nothing.
    std::shared_ptr<testing::TableFake> big =
        std::make_shared<testing::TableFake>(TableType::Big, 45.0, 50.0, false);
    // Must stay below small and big: members are initialised in declaration order, and this list
    // copies both pointers.
    std::vector<std::shared_ptr<world::dining_room::ITableProvider>> tables{small, big};
    std::shared_ptr<testing::ClockStub> clock = std::make_shared<testing::ClockStub>();
    std::shared_ptr<testing::RestaurantFake> restaurant = std::make_shared<testing::RestaurantFake>();
    std::shared_ptr<StarsFake> stars = std::make_shared<StarsFake>();
    std::shared_ptr<ICustomerThroughputProvider> throughput;
    std::vector<std::shared_ptr<IIdleCashPerSecondProvider>> shares;
    std::shared_ptr<IdleCashModel> total;
};

TEST_F(IncomeEstimateTest, TheFiftyFourSecondRestaurant) {
    EXPECT_DOUBLE_EQ(throughput->LobbyCustomersPerSecond().Value(), 0.1);
    EXPECT_DOUBLE_EQ(throughput->CustomersPerSecondByTable().at(TableType::Small), 1.0 / 54.0);
    EXPECT_DOUBLE_EQ(throughput->CustomersPerSecondByTable().at(TableType::Big), 0.0);
    // Half of the small table's rate: 1 / 54 / 2 = 0.009259. The rate per table above is not
    // halved, and the shares below differ in which of the two they use.
    EXPECT_NEAR(throughput->CustomersPerSecond().Value(), 0.009259, 1e-6);

    // 0.1 guests per second times the lobby's 5.
    EXPECT_NEAR(shares[0]->IdleCashPerSecond().Value(), 0.5, 1e-12);
    // Uses the combined rate: 0.009259 * 4 * 0.5 = 0.018519.
    EXPECT_NEAR(shares[1]->IdleCashPerSecond().Value(), 0.018519, 1e-6);
    // Uses the small table's own rate, with table and kitchen income added together: (20 + 10) /
    // 54 = 0.5556.
    EXPECT_NEAR(shares[2]->IdleCashPerSecond().Value(), 0.5556, 1e-4);
    // The shares add up to 0.5 + 0.0185 + 0.5556 = 1.0741, and the 2-star factor makes that
    // 1.6111.
    EXPECT_NEAR(total->IdleCashPerSecond().Value(), 1.6111, 1e-4);
    EXPECT_NEAR(total->DailyIncomeAmount().Value(), 966.67, 1e-2);
    EXPECT_DOUBLE_EQ(total->DailyIncomeAmount().Value(), 600.0 * total->IdleCashPerSecond().Value());
}

TEST_F(IncomeEstimateTest, ItsInputsRecomputeOnlyWhatTheyFeed) {
    const double tableShareBefore = shares[2]->IdleCashPerSecond().Value();

    staffRig.Modifier(StaffType::Chef).TryHire();  // 3 chefs: 30 + 20/3 + 8 + 6
    // About 50.67 s instead of 54 s: only the kitchen's part is divided by the number of chefs.
    const double process = 30.0 + 20.0 / 3.0 + 8.0 + 6.0;
    EXPECT_DOUBLE_EQ(throughput->CustomersPerSecondByTable().at(TableType::Small), 1.0 / process);
    EXPECT_NEAR(shares[1]->IdleCashPerSecond().Value(), 1.0 / process / 2.0 * 4.0 * 0.5, 1e-12)
        << "the restroom follows the served rate";
    // Compared exactly, since the share must still hold the old value, computed with 54 s,
    // although the rate beneath it has already moved.
    EXPECT_EQ(shares[2]->IdleCashPerSecond().Value(), tableShareBefore)
        << "the tables' share waits for an income to change";
    // An income change makes the share catch up with both changes at once: the new income of 20 +
    // 11 and the rate left over from the hire, 31 / 50.67 = 0.6118.
    kitchen->income.SetValue(11.0);
    EXPECT_NEAR(shares[2]->IdleCashPerSecond().Value(), 1.0 / process * 31.0, 1e-12);

    // Assigned directly rather than through SetValue, so the share keeps 0.1 * 5 until the new
    // duration below changes the lobby rate to 1 / 5 and the new base is read with it.
    lobby->base = 50.0;
    EXPECT_DOUBLE_EQ(shares[0]->IdleCashPerSecond().Value(), 0.5)
        << "the lobby's income alone does not refresh";
    lobby->duration.SetValue(5.0);
    EXPECT_DOUBLE_EQ(shares[0]->IdleCashPerSecond().Value(), 0.2 * 50.0);

    // The sum without a factor, about 10 + 0.0197 + 0.6118 = 10.6316. At 1 star the factor is 1.0,
    // so the total has to equal it.
    const double rate = (shares[0]->IdleCashPerSecond().Value() + shares[1]->IdleCashPerSecond().Value() +
                         shares[2]->IdleCashPerSecond().Value());
    stars->stars.SetValue(1);
    EXPECT_DOUBLE_EQ(total->IdleCashPerSecond().Value(), rate) << "a star change alone recomputes";
    // The recompute runs inside SetValue, so the exception of the failed factor lookup comes out
    // of the setter itself.
    EXPECT_THROW(stars->stars.SetValue(4), shell::design::KeyNotFoundError);
}

TEST_F(IncomeEstimateTest, WithoutChefsOrWaitersNoTableServesAnyone) {
    // One type is missing at a time: the rehire at the end of a round leaves one chef in place
    // while the waiters are fired. With nobody to divide the work by, the rate must be exactly 0.
    for (StaffType type : {StaffType::Chef, StaffType::Waiter}) {
        while (staffRig.Hired(type) > 0) {
            ASSERT_TRUE(staffRig.Modifier(type).TryFire());
        }
        EXPECT_EQ(throughput->CustomersPerSecondByTable().at(TableType::Small), 0.0);
        EXPECT_EQ(throughput->CustomersPerSecond().Value(), 0.0);
        // Catches an infinity or NaN that a division by zero staff would pass on to a dependent
        // share.
        EXPECT_TRUE(std::isfinite(shares[1]->IdleCashPerSecond().Value()));
        ASSERT_TRUE(staffRig.Modifier(type).TryHire());
    }
    // The rate is normally one divided by the duration, 1 / 10 = 0.1, so a duration of 0 needs its
    // own answer of 0.
    lobby->duration.SetValue(0.0);
    EXPECT_EQ(throughput->LobbyCustomersPerSecond().Value(), 0.0)
        << "a lobby without a welcome time welcomes nobody";
    EXPECT_EQ(shares[0]->IdleCashPerSecond().Value(), 0.0);
}

TEST(IdleImporterTest, RefusesDurationsOfZeroOrLessAndMissingStarRows) {
    auto idle = std::make_shared<shell::design::IdleTimeEntity>();
    auto walk = std::make_shared<shell::design::CustomerThroughputEntity>();
    auto factors = std::make_shared<shell::design::IdleEarningFactorsEntity>();
    // One row for each level from 0 to 5, a complete table, so the cases below can fail only
    // through their durations.
    for (int stars = 0; stars <= 5; ++stars) {
        factors->Params.push_back({stars, 0.3 + 0.05 * stars});
    }
    struct Case {
        double minIdle, maxIdle, waiterWalk, guestWalk;
        bool accepted;
    };
    // A minimum idle time of 0 is accepted, a negative one is not. The maximum must be above the
    // minimum, since 14400 with 14400 is refused, and 1e30 is refused although it is larger. Both
    // walk times must be above 0.
    const std::vector<Case> cases = {
        {60, 14400, 8, 8, true},  {0, 14400, 8, 8, true},   {60, 0, 8, 8, false},
        {60, -1, 8, 8, false},    {60, 1e30, 8, 8, false},  {14400, 14400, 8, 8, false},
        {-1, 14400, 8, 8, false}, {60, 14400, 0, 8, false}, {60, 14400, 8, -2, false},
    };
    for (const auto& c : cases) {
        idle->Params = {{c.minIdle, c.maxIdle}};
        walk->Params = {{c.waiterWalk, c.guestWalk}};
        if (c.accepted) {
            EXPECT_NO_THROW(IdleImporter(idle, walk, factors)) << c.minIdle << " " << c.maxIdle;
        } else {
            EXPECT_THROW(IdleImporter(idle, walk, factors), shell::design::DesignTableError)
                << c.minIdle << " " << c.maxIdle << " " << c.waiterWalk << " " << c.guestWalk;
        }
    }
    // Valid durations again, because the last case left a guest walk of -2 in the table. Only the
    // removed row for 5 stars can now cause the error.
    idle->Params = {{60, 14400}};
    walk->Params = {{8, 8}};
    factors->Params.pop_back();
    EXPECT_THROW(IdleImporter(idle, walk, factors), shell::design::DesignTableError)
        << "5 stars without a row";
}

}  // namespace
}  // namespace corvalla::economy::idle_cash
