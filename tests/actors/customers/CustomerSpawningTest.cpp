/*
 * Tests the path from design tables to customer groups: the importer checks the numbers, the
 * strategies turn them into weights, and timer ticks turn weights into group sizes. Small
 * in-memory tables, a fixed random draw and a hand-driven scheduler make each result predictable.
 * The dynamic strategy is only asked for its weights, while the static one is run through whole
 * ticks with the restaurant open, closed or the strategy disabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/customers/data/CustomerSpawnerImporter.h"
#include "actors/customers/spawning/CustomerSpawningStrategy.h"
#include "actors/nodes/NodeTestDoubles.h"
#include "platform/rx/ManualScheduler.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::actors::customers {
namespace {

using world::dining_room::TableType;
namespace design = shell::design;

// A minimal valid set of tables. Row 0 describes Small tables, groups of 2 with weight 3.0, and
// row 1 Big tables, groups of 4 with weight 1.0. The tables are held by pointer, so a test can
// change a value before calling Import.
struct Tables {
    std::shared_ptr<design::CustomerSpawnGlobalParamEntity> global = std::make_shared<design::CustomerSpawnGlobalParamEntity>(
        design::CustomerSpawnGlobalParamEntity{{{true, 6.0}}});
    std::shared_ptr<design::DynamicCustomerSpawnEntity> dynamic =
        std::make_shared<design::DynamicCustomerSpawnEntity>(design::DynamicCustomerSpawnEntity{{{0.1}}});
    std::shared_ptr<design::CustomerSpawnSizesEntity> sizes =
        std::make_shared<design::CustomerSpawnSizesEntity>(design::CustomerSpawnSizesEntity{{{0, 2}, {1, 4}}});
    std::shared_ptr<design::StaticCustomerSpawnEntity> weights =
        std::make_shared<design::StaticCustomerSpawnEntity>(design::StaticCustomerSpawnEntity{{{0, 3.0}, {1, 1.0}}});

    std::shared_ptr<data::CustomerSpawnerImporter> Import() const {
        return std::make_shared<data::CustomerSpawnerImporter>(global, dynamic, sizes, weights);
    }
};

TEST(CustomerSpawnerImporterTest, RefusesIntervalsAndWeightsThatWouldBreakSpawning_NamingTableAndColumn) {
    // NaN compares false with everything, so a plain check for values below zero would let it
    // through; it needs its own cases.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas without captures, which is why the bad
        // value is passed in as an argument instead of being captured from nan or inf.
        void (*breakIt)(Tables&, double);
        double value;
        const char* named;
    };
    const Case cases[] = {
        {"a zero interval", [](Tables& t, double v) { t.global->Params[0].SpawnIntervalSeconds = v; }, 0.0,
         "SpawnIntervalSeconds"},
        {"a negative interval", [](Tables& t, double v) { t.global->Params[0].SpawnIntervalSeconds = v; }, -1.0,
         "SpawnIntervalSeconds"},
        {"an endless interval", [](Tables& t, double v) { t.global->Params[0].SpawnIntervalSeconds = v; }, inf,
         "SpawnIntervalSeconds"},
        {"a NaN minimum weight", [](Tables& t, double v) { t.dynamic->Params[0].MinWeight = v; }, nan, "MinWeight"},
        {"a negative weight", [](Tables& t, double v) { t.weights->Params[1].Weight = v; }, -0.5, "Weight"},
        {"a NaN weight", [](Tables& t, double v) { t.weights->Params[0].Weight = v; }, nan, "Weight"},
    };
    for (const auto& c : cases) {
        // The case edits the tables in place, so each one needs its own set; a shared set would
        // carry the earlier damage along.
        Tables tables;
        c.breakIt(tables, c.value);
        try {
            tables.Import();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const design::DesignTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
    // The untouched tables must pass, which shows that the refusals above come from the changed
    // value alone.
    Tables fine;
    const auto importer = fine.Import();
    EXPECT_EQ(importer->GetEntityCount(TableType::Big), 4);
    EXPECT_DOUBLE_EQ(importer->GetWeight(TableType::Small), 3.0);
}

// A dining room reduced to its unlocked table counts, which a test sets directly. The bundle
// collections stay empty, so this double suits only code that reads the counts.
class CountsOnly final : public world::dining_room::IDiningRoomProvider {
public:
    const std::vector<std::shared_ptr<world::dining_room::TableBundle>>& TableBundles() const override { return none_; }
    const std::map<TableType, std::vector<std::shared_ptr<world::dining_room::TableBundle>>>& TableBundlesByType()
        const override {
        return byType_;
    }
    const std::map<TableType, int>& UnlockedTableCounts() const override { return counts; }
    std::map<TableType, int> counts;

private:
    std::vector<std::shared_ptr<world::dining_room::TableBundle>> none_;
    std::map<TableType, std::vector<std::shared_ptr<world::dining_room::TableBundle>>> byType_;
};

// One flag stands behind all three properties, so setting it to false closes the restaurant, its
// entrance and the admission of guests together.
class OpenRestaurant final : public world::restaurant::IRestaurantProvider {
public:
    int OpenMinutes() const override { return 600; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return open; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsEntranceOpen() const override { return open; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanReceiveGuests() const override { return open; }
    platform::rx::ReactiveProperty<bool> open{true};
};

TEST(CustomerSpawningStrategyTest, DynamicWeightsFollowTheUnlockedSharesAndAreMinWeightWithNoUnlockedTable) {
    struct Case {
        int small;
        int big;
        double smallWeight;
        double bigWeight;
    };
    // A weight is the type's share of the unlocked tables, but at least the MinWeight of 0.1. With
    // 3 small and 1 big the shares are 3/4 and 1/4; with 1 and 0 the Big share of 0 is raised to
    // 0.1. With no table at all both types get 0.1.
    const Case cases[] = {{1, 0, 1.0, 0.1}, {1, 1, 0.5, 0.5}, {3, 1, 0.75, 0.25}, {0, 0, 0.1, 0.1}};
    Tables tables;
    const auto data = tables.Import();
    for (const auto& c : cases) {
        auto dining = std::make_shared<CountsOnly>();
        dining->counts = {{TableType::Small, c.small}, {TableType::Big, c.big}};
        spawning::DynamicCustomerSpawningStrategy strategy(data, std::make_shared<OpenRestaurant>(),
                                                           std::make_shared<nodes::testing::FixedRandom>(),
                                                           std::make_shared<platform::rx::ManualScheduler>(), dining);
        EXPECT_DOUBLE_EQ(strategy.GetWeight(TableType::Small), c.smallWeight) << c.small << "/" << c.big;
        EXPECT_DOUBLE_EQ(strategy.GetWeight(TableType::Big), c.bigWeight) << c.small << "/" << c.big;
        // Dividing zero by zero tables would give NaN, so the weight has to stay finite in the
        // last case too.
        EXPECT_TRUE(std::isfinite(strategy.GetWeight(TableType::Big)));
    }
}

TEST(CustomerSpawningStrategyTest, StaticDrawsPickByWeightWithSmallAsTheFallback_TicksSpawnOnlyWhileOpenAndEnabled) {
    Tables tables;
    const auto data = tables.Import();
    auto random = std::make_shared<nodes::testing::FixedRandom>();
    auto restaurant = std::make_shared<OpenRestaurant>();
    auto scheduler = std::make_shared<platform::rx::ManualScheduler>();
    spawning::StaticCustomerSpawningStrategy strategy(data, restaurant, random, scheduler);
    std::vector<int> groups;
    // Subscribed before Initialize, so that no group size can be missed.
    const auto subscription = strategy.OnSpawnEntityCount().Subscribe([&](int size) { groups.push_back(size); });
    strategy.Initialize();
    // The weights add up to 4.0. Draws below 3.0 fall to Small and give 2, draws from 3.0 to below
    // 4.0 fall to Big and give 4, and 4.0 lies past both, where the fallback is Small again.
    for (const float draw : {0.0f, 2.9f, 3.0f, 3.9f, 4.0f}) {
        random->draw = draw;
        // Six seconds is the spawn interval in the tables, so each step yields exactly one group,
        // using the draw set just before it.
        scheduler->AdvanceScaled(std::chrono::seconds(6));
    }
    EXPECT_EQ(groups, (std::vector<int>{2, 2, 4, 4, 2}));

    groups.clear();
    // Each condition is tested alone: first closed but enabled, then open but disabled. Either one
    // is enough to keep a tick from spawning.
    restaurant->open.SetValue(false);
    scheduler->AdvanceScaled(std::chrono::seconds(6));
    restaurant->open.SetValue(true);
    strategy.SetIsEnabled(false);
    scheduler->AdvanceScaled(std::chrono::seconds(6));
    EXPECT_TRUE(groups.empty());
    // The strategy is still disabled here, so a direct Spawn does not pass through the check that
    // holds back the ticks.
    strategy.Spawn(TableType::Big);
    EXPECT_EQ(groups, std::vector<int>{4}) << "the cheat spawns whatever the hour";
    subscription->Dispose();
}

}  // namespace
}  // namespace corvalla::actors::customers
