/*
 * Checks when staff of a type work and walk in, and how their number changes by hiring and firing.
 * A rig holds the clock, cash and stored counts; tests change these or call the modifier, then
 * read the provider and the flags of the positions. The provider's answers partly depend on
 * earlier clock updates, so the order of the time steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/staff/StaffTestRig.h"
#include "economy/staff/StaffTypeExtensions.h"

namespace corvalla::economy::staff {
namespace {

using testing::Record;
using testing::StaffRig;
using testing::StaffRow;
using enum StaffType;

TEST(AreaStaffModelTest, WalksInAfterTheCommuteStartsAndHomeOneUpdateAfterTheShift) {
    // Shift 480 to 1020, commute 30.
    StaffRig rig({StaffRow(Waiter, 50)}, {{Waiter, 1}}, 0, 0);
    struct Step {
        double minute;
        bool working, canGo;
    };
    // The commute opens the way at 480 - 30 = 450, and minute 1020 still counts as work. At 1021
    // work ends while canGo holds for one more update, so these steps must run in this order.
    const std::vector<Step> day = {{449, false, false}, {450, false, true},  {480, true, true},
                                   {1020, true, true},  {1021, false, true}, {1022, false, false}};
    for (const auto& step : day) {
        rig.clock->SetMinute(step.minute);
        EXPECT_EQ(rig.Provider(Waiter).IsWorking().Value(), step.working) << step.minute;
        EXPECT_EQ(rig.Provider(Waiter).CanGoToWork().Value(), step.canGo) << step.minute;
    }
    EXPECT_TRUE(rig.Provider(Waiter).IsAfterShift());
    rig.clock->SetMinute(300);
    EXPECT_TRUE(rig.Provider(Waiter).IsBeforeShift());
}

TEST(AreaStaffModelTest, AGameStartedAfterTheShiftNeitherWorksNorWalksIn) {
    // The clock starts at 1021, where the previous test still saw canGo as true. No working update
    // came before it here, so it is false at once.
    StaffRig rig({StaffRow(Waiter, 50)}, {{Waiter, 1}}, 0, 1021);
    EXPECT_FALSE(rig.Provider(Waiter).IsWorking().Value());
    EXPECT_FALSE(rig.Provider(Waiter).CanGoToWork().Value());
}

TEST(AreaStaffModelTest, TheStoredCountIsRaisedToTheMinimumAndFlagsTheFirstPositions) {
    // The row's last two numbers are minimum and maximum. The cleaners' stored 0 is raised to 2 in
    // the saved record as well, not just in the model.
    StaffRig rig({StaffRow(Cleaner, 20, 2, 4), StaffRow(Chef, 60, 1, 3)}, {{Cleaner, 0}, {Chef, 7}}, 0);

    EXPECT_EQ(rig.Hired(Cleaner), 2);
    EXPECT_EQ(rig.staffRecord->AllAreaStaffSavegames[0].CurrentStaffCount, 2);
    EXPECT_EQ(rig.HiredFlags(Cleaner), (std::vector<bool>{true, true, false, false}));
    // A count above the maximum stays as stored; only the positions there are can be flagged.
    EXPECT_EQ(rig.Hired(Chef), 7);
    EXPECT_EQ(rig.HiredFlags(Chef), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(rig.Provider(Chef).HasMaxStaff().Value());
    EXPECT_FALSE(rig.Modifier(Chef).TryHire());
}

TEST(AreaStaffModelTest, HiringCostsTheHiringPriceAndStopsAtTheMaximum) {
    // One cent below the price of 600, which shows that the full price is needed.
    StaffRig rig({StaffRow(Host, 80, 1, 2, 600)}, {{Host, 1}}, 599.99);
    EXPECT_FALSE(rig.Provider(Host).CanHire().Value());
    EXPECT_FALSE(rig.Modifier(Host).TryHire());
    EXPECT_EQ(rig.Hired(Host), 1);

    rig.SetCash(1200);  // the cash alone makes hiring possible
    EXPECT_TRUE(rig.Provider(Host).CanHire().Value());
    EXPECT_TRUE(rig.Modifier(Host).TryHire());
    EXPECT_DOUBLE_EQ(rig.Cash(), 600);
    EXPECT_EQ(rig.HiredFlags(Host), (std::vector<bool>{true, true}));
    EXPECT_TRUE(rig.Provider(Host).HasMaxStaff().Value());
    EXPECT_DOUBLE_EQ(rig.Provider(Host).TotalWage(), 160);

    // The 600 left would pay for another hire, so only the maximum of 2 can refuse it.
    EXPECT_FALSE(rig.Modifier(Host).TryHire());  // at the maximum: nothing paid
    EXPECT_DOUBLE_EQ(rig.Cash(), 600);
    EXPECT_FALSE(rig.Provider(Host).CanHire().Value());
}

TEST(AreaStaffModelTest, FiringStopsAtTheMinimumButFireAllEmptiesTheType) {
    // With two hired and a minimum of 1, one can be fired and the second attempt is refused.
    StaffRig rig({StaffRow(Waiter, 50, 1, 4)}, {{Waiter, 2}}, 0);
    EXPECT_TRUE(rig.Provider(Waiter).CanFire().Value());
    EXPECT_TRUE(rig.Modifier(Waiter).TryFire());
    EXPECT_FALSE(rig.Modifier(Waiter).TryFire());
    EXPECT_EQ(rig.Hired(Waiter), 1);

    // Ignores the minimum, so the count drops to 0 and no position stays flagged.
    rig.Modifier(Waiter).FireAll();
    EXPECT_EQ(rig.Hired(Waiter), 0);
    EXPECT_FALSE(rig.Provider(Waiter).CanFire().Value());
    EXPECT_EQ(rig.HiredFlags(Waiter), (std::vector<bool>{false, false, false, false}));
}

TEST(StaffTypeExtensionsTest, MapsEachTypeToItsAreaAndEntry) {
    EXPECT_EQ(StaffTypeExtensions::ToAreaType(Waiter), world::AreaType::Dining);
    EXPECT_EQ(StaffTypeExtensions::ToAreaType(Host), world::AreaType::Lobby);
    EXPECT_EQ(StaffTypeExtensions::ToStaffEntryPoint(Cleaner),
              actors::waypoints::WorldLocation::StaffEntryCleaning);
    // A value without an area throws instead of falling back to a default.
    EXPECT_THROW(StaffTypeExtensions::ToAreaType(static_cast<StaffType>(0)),
                 platform::core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::economy::staff
