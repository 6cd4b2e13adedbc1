/*
 * Checks when an extra need still fits the power budget, and that the published use stays silent
 * when the same value is set again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rx/Observable.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::world::power {
namespace {

TEST(PowerConsumptionModelTest, AnExtraNeedFitsWhileTheMaximumCoversItAndTheUse) {
    struct Case {
        int max, used, extra;
        bool fits;
    };
    // A need fits when used + extra <= max: 8 + 2 = 10 still fits a maximum of 10, while 8 + 3 =
    // 11 does not.
    const std::vector<Case> cases = {
        {10, 8, 2, true},  {10, 8, 3, false}, {10, 8, 0, true},
        {10, 8, -1, true}, {10, 10, 0, true}, {10, 12, 0, false},  // over budget: nothing more fits
        {0, 0, 0, true},
    };
    for (const auto& c : cases) {
        PowerConsumptionModel model;
        model.SetMaxPowerConsumption(c.max);
        model.SetPowerConsumption(c.used);
        EXPECT_EQ(model.EnoughPowerLeft(c.extra), c.fits) << c.max << " " << c.used << " " << c.extra;
    }
}

TEST(PowerConsumptionModelTest, PublishesOnlyChanges) {
    PowerConsumptionModel model;
    std::vector<int> used;
    auto subscription = model.PowerConsumption().Subscribe([&](int value) { used.push_back(value); });

    model.SetPowerConsumption(5);
    model.SetPowerConsumption(5);
    model.SetPowerConsumption(7);

    // The leading 0 is the default, delivered on subscribing; the second 5 changes nothing and is
    // dropped.
    EXPECT_EQ(used, (std::vector<int>{0, 5, 7}));
}

}  // namespace
}  // namespace corvalla::world::power
