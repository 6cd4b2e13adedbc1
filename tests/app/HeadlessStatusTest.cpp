/*
 * Steps a status printer through a hand-moved clock and game state, checking the whole output each
 * time.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/HeadlessStatus.h"

namespace corvalla::app {
namespace {

using namespace std::chrono_literals;
using Snapshot = HeadlessStatus::Snapshot;

TEST(HeadlessStatusTest, TheFirstLineComesOnceTheGameRunsThenOneEachInterval) {
    std::ostringstream out;
    std::chrono::steady_clock::time_point now{};
    std::optional<Snapshot> state;
    // Both lambdas capture by reference, so later changes to state and now reach the printer.
    HeadlessStatus status(
        out, 30s, [&] { return state; }, [&] { return now; });

    status.Update();
    EXPECT_EQ(out.str(), "") << "nothing to tell before the game scene runs";

    state = Snapshot{0, 9, 5, 250.0};
    now += 1s;
    status.Update();
    EXPECT_EQ(out.str(), "Day 1, 09:05, cash 250\n");

    state = Snapshot{2, 14, 30, 1234.5};
    now += 29s;
    status.Update();
    EXPECT_EQ(out.str(), "Day 1, 09:05, cash 250\n") << "not yet due";
    now += 1s;
    // The first line came at 1s, so the next is due at 31s; the repeated call adds nothing.
    status.Update();
    status.Update();
    EXPECT_EQ(out.str(), "Day 1, 09:05, cash 250\nDay 3, 14:30, cash 1,235\n");
}

}  // namespace
}  // namespace corvalla::app
