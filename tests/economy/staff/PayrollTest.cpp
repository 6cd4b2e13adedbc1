#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy/staff/StaffTestRig.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::staff {
namespace {

using testing::Record;
using testing::StaffRig;
using testing::StaffRow;
using enum StaffType;

// What one shift end of a type did: the cash after it, the staff kept and what the streams said.
struct ShiftEnd {
    double cash;
    int hired;
    std::vector<std::string> events;
};

ShiftEnd EndShift(StaffRig& rig) {
    ShiftEnd result;
    auto paid = rig.payments->OnPayedWagesByStaff().Subscribe([&](const std::pair<StaffType, double>& p) {
        result.events.push_back("paid " + std::to_string(int(p.first)) + " " + std::to_string(p.second));
    });
    auto fired = rig.collection->FiredStaffByArea().Subscribe([&](const std::pair<world::AreaType, int>& p) {
        result.events.push_back("quit " + std::to_string(int(p.first)) + " " + std::to_string(p.second));
    });
    rig.clock->SetMinute(1021);
    result.cash = rig.Cash();
    return result;
}

TEST(PayrollTest, AtAShiftEndTheCashPaysWhomItCanAndTheOthersQuitDownToTheMinimum) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double wage;
        int minStaff, hired;
        double cash;
        double cashAfter;
        int hiredAfter;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"exactly the bill", 10, 1, 3, 30, 0, 3, {"paid 1 30.000000"}},
        {"no cash", 10, 1, 3, 0, 0, 1, {"quit 1 2"}},
        {"two of five", 10, 1, 5, 25, 5, 2, {"paid 1 20.000000", "quit 1 3"}},
        {"none of three, two kept", 10, 2, 3, 9, 9, 2, {"quit 1 1"}},
        {"at the minimum, part paid", 10, 2, 2, 15, 5, 2, {"paid 1 10.000000"}},
        {"at the minimum, below one wage", 10, 2, 2, 9, 9, 2, {}},
        {"debt", 10, 1, 4, -50, -50, 1, {"quit 1 3"}},
        {"cash not a number", 10, 1, 4, NaN, NaN, 1, {"quit 1 3"}},
        // Nine wages of 0.07 come to 0.6300000000000001 in binary, three of 0.1 to
        // 0.30000000000000004: the cash that equals the bill pays it.
        {"nine of twelve at 0.07 from 0.63", 0.07, 1, 12, 0.63, 0, 9, {"paid 1 0.630000", "quit 1 3"}},
        {"the bill of nine at 0.07 is 0.63", 0.07, 1, 9, 0.63, 0, 9, {"paid 1 0.630000"}},
        {"the bill of three at 0.1 is 0.3", 0.1, 1, 3, 0.3, 0, 3, {"paid 1 0.300000"}},
        {"three of four at 0.1 from 0.3", 0.1, 1, 4, 0.3, 0, 3, {"paid 1 0.300000", "quit 1 1"}},
        {"a cent short of three at 0.1", 0.1, 1, 3, 0.29, 0.09, 2, {"paid 1 0.200000", "quit 1 1"}},
        {"no wage", 0, 1, 3, 5, 5, 3, {}},
        {"a negative wage", -10, 1, 3, 5, 5, 3, {}},
    };
    for (const auto& c : cases) {
        StaffRig rig({StaffRow(Waiter, c.wage, c.minStaff, 20)}, {{Waiter, c.hired}}, c.cash);
        const ShiftEnd end = EndShift(rig);
        if (std::isnan(c.cashAfter)) {
            EXPECT_TRUE(std::isnan(end.cash)) << c.name;
        } else {
            EXPECT_NEAR(end.cash, c.cashAfter, 1e-9) << c.name;
        }
        EXPECT_EQ(rig.Hired(Waiter), c.hiredAfter) << c.name;
        EXPECT_EQ(end.events, c.events) << c.name;
    }
}

TEST(PayrollTest, OnlyTheWorkingToOffSwitchPays) {
    StaffRig rig({StaffRow(Waiter, 10)}, {{Waiter, 2}}, 100, 300);  // started before the shift
    rig.clock->SetMinute(1100);  // a jump over the whole shift pays nothing
    EXPECT_DOUBLE_EQ(rig.Cash(), 100);
    rig.clock->SetMinute(600);
    rig.clock->SetMinute(1021);
    rig.clock->SetMinute(1022);
    EXPECT_DOUBLE_EQ(rig.Cash(), 80);
}

TEST(PayrollTest, TypesWhoseShiftsEndTogetherArePaidInSavegameOrder) {
    // The chef is stored first and paid first, though the waiter's wage is lower.
    StaffRig rig({StaffRow(Waiter, 50), StaffRow(Chef, 60)}, {{Chef, 1}, {Waiter, 1}}, 60);
    EndShift(rig);
    EXPECT_DOUBLE_EQ(rig.Cash(), 0);
    EXPECT_EQ(rig.Hired(Chef), 1);
    EXPECT_EQ(rig.Hired(Waiter), 1);  // unpaid, but kept by the minimum
}

TEST(PayrollTest, TimeAwayPaysEveryWholeDayCheapestTypeFirst) {
    // One game day is 1,440 real seconds on this clock.
    {
        // The dearer waiters are stored first; 50 covers the two cleaners' 40 but not the waiters' 100.
        // Cleaners first: they are paid, 10 is left, no waiter is paid and one quits. (Waiters
        // first would pay one of them 50, and a cleaner and a waiter would quit.)
        StaffRig rig({StaffRow(Waiter, 50), StaffRow(Cleaner, 20)}, {{Waiter, 2}, {Cleaner, 2}}, 50);
        const IdlePayrollResult result = rig.collection->PayWagesOnIdleTime(1440);
        EXPECT_DOUBLE_EQ(result.TotalWageAmount(), 40);
        EXPECT_DOUBLE_EQ(rig.Cash(), 10);
        EXPECT_EQ(result.StaffFired(), (std::map<StaffType, int>{{Waiter, 1}, {Cleaner, 0}}));
        EXPECT_EQ(rig.Hired(Cleaner), 2);
        EXPECT_EQ(rig.Hired(Waiter), 1);
    }

    StaffRig rig({StaffRow(Waiter, 50, 1, 5), StaffRow(Cleaner, 20, 1, 5), StaffRow(Host, 50, 1, 5)},
                 {{Waiter, 3}, {Host, 2}, {Cleaner, 2}}, 330);

    const IdlePayrollResult result = rig.collection->PayWagesOnIdleTime(3 * 1440 + 1000);

    // Day 1: cleaners 40, waiters 150 (stored before the hosts, same wage), hosts 100 of 140 left:
    // two hosts cost 100, paid. 40 left. Day 2: cleaners 40; waiters get nothing, 2 quit; hosts
    // nothing, 1 quits. Day 3: cleaners 0 of 40, 1 quits; the one waiter and host stay unpaid.
    EXPECT_DOUBLE_EQ(result.TotalWageAmount(), 330);
    EXPECT_DOUBLE_EQ(rig.Cash(), 0);
    EXPECT_EQ(result.StaffFired(), (std::map<StaffType, int>{{Waiter, 2}, {Cleaner, 1}, {Host, 1}}));
    EXPECT_EQ(rig.Hired(Cleaner), 1);
}

TEST(PayrollTest, TimeAwayOfLessThanADayPaysNothing) {
    StaffRig rig({StaffRow(Waiter, 50)}, {{Waiter, 3}}, 500);
    const IdlePayrollResult result = rig.collection->PayWagesOnIdleTime(1439);

    EXPECT_DOUBLE_EQ(result.TotalWageAmount(), 0);
    EXPECT_EQ(result.StaffFired(),
              (std::map<StaffType, int>{{Waiter, 0}, {Cleaner, 0}, {Chef, 0}, {Host, 0}}));
    EXPECT_DOUBLE_EQ(rig.Cash(), 500);
}

TEST(PayrollTest, AStaffTypeStoredTwiceIsRefused) {
    EXPECT_THROW(StaffRig({StaffRow(Waiter, 50)}, {{Waiter, 1}, {Waiter, 2}}, 0),
                 platform::core::ArgumentError);
}

}  // namespace
}  // namespace corvalla::economy::staff
