/*
 * Moves a manual scheduler's two clocks by hand and checks when timers run and what happens when
 * their actions fail. Timers follow the scaled clock alone, and they run only inside AdvanceScaled
 * or PumpDue, never while being scheduled. Tests log the scaled time seen inside each action,
 * which shows that a long advance still runs every action at its own due time. The rest covers
 * cancelling, reported exceptions, refused advances and release of captured objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Observable.h"
#include "Recorder.h"

namespace corvalla::platform::rx {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using testing::Events;
using testing::Recorder;

class SchedulerTest : public ::testing::Test {
protected:
    // Schedules an action that logs its name and the scaled time it ran at.
    DisposablePtr At(Seconds due, const std::string& name) {
        return scheduler->Schedule(due, [this, name] {
            // Seconds become whole milliseconds, so an action due at 0.3 s logs "@300".
            log.push_back(name + "@" + std::to_string(static_cast<int>(scheduler->ScaledSeconds() * 1000)));
        });
    }

    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    std::vector<std::string> log;
};

TEST_F(SchedulerTest, ClocksMoveSeparately) {
    const auto wallStart = scheduler->Now();
    At(1s, "timer");
    // Five hours of wall time must not trigger a timer that is due after one scaled second.
    scheduler->AdvanceWallClock(std::chrono::hours(5));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scheduler->ScaledTime(), 0s);
    EXPECT_EQ(scheduler->Now() - wallStart, std::chrono::hours(5));

    scheduler->AdvanceScaled(Seconds(1.0));
    EXPECT_EQ(log, (std::vector<std::string>{"timer@1000"}));
    EXPECT_EQ(scheduler->Now() - wallStart, std::chrono::hours(5));
}

TEST_F(SchedulerTest, DueActionsRunInDueOrderTiesInSchedulingOrderAtTheirDueTime) {
    At(300ms, "c");
    At(100ms, "a");
    At(300ms, "d");
    At(200ms, "b");
    auto cancelled = At(150ms, "cancelled");
    cancelled->Dispose();
    // One advance covers all four. They run by due time, and c precedes d at 300 ms because it was
    // scheduled first. The clock stops at each due time on the way, then ends at 1 s.
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@200", "c@300", "d@300"}));
    EXPECT_EQ(scheduler->ScaledTime(), 1s);
}

TEST_F(SchedulerTest, ZeroDelayRunsOnTheNextPumpNeverInline) {
    At(0s, "zero");
    EXPECT_TRUE(log.empty());
    scheduler->PumpDue();
    EXPECT_EQ(log, (std::vector<std::string>{"zero@0"}));

    // Scheduled with no delay from inside a pump: waits for the next pump.
    scheduler->Schedule(0s, [this] { At(0s, "chained"); });
    scheduler->PumpDue();
    EXPECT_EQ(log.size(), 1u);
    scheduler->PumpDue();
    EXPECT_EQ(log.back(), "chained@0");
}

TEST_F(SchedulerTest, TimerZeroDoesNotFireInsideSubscribe) {
    Recorder recorder;
    recorder.Watch(Timer(0s, scheduler));
    EXPECT_TRUE(recorder.Events().empty());
    scheduler->PumpDue();
    EXPECT_EQ(recorder.Events(), (Events{"0", "C"}));
}

TEST_F(SchedulerTest, PeriodicTimerFiresOnePeriodAfterStartAndCatchesUpAfterALongFrame) {
    std::vector<int> ticksAt;
    auto sub = Interval(1s, scheduler).Subscribe([&](std::int64_t tick) {
        // Ticks count up from 0, and the list grows after this check, so its size is the number
        // expected next.
        EXPECT_EQ(tick, static_cast<std::int64_t>(ticksAt.size()));
        ticksAt.push_back(static_cast<int>(scheduler->ScaledSeconds() * 1000));
    });
    scheduler->AdvanceScaled(999ms);
    EXPECT_TRUE(ticksAt.empty());
    scheduler->AdvanceScaled(1ms);
    EXPECT_EQ(ticksAt, (std::vector<int>{1000}));
    // The clock goes from 1.0 to 4.5 s, so the ticks due at 2, 3 and 4 s all run in this call,
    // each at its own time. None is merged or skipped.
    scheduler->AdvanceScaled(Seconds(3.5));  // one long frame
    EXPECT_EQ(ticksAt, (std::vector<int>{1000, 2000, 3000, 4000}));
    sub->Dispose();
    scheduler->AdvanceScaled(10s);
    EXPECT_EQ(ticksAt.size(), 4u);
    EXPECT_EQ(scheduler->PendingCount(), 0u);
}

TEST_F(SchedulerTest, TimerWithDueAndPeriod) {
    Recorder recorder;
    auto sub = recorder.Watch(Timer(Seconds(0.5), 2s, scheduler).Take(3));
    scheduler->AdvanceScaled(Seconds(0.5));
    // Ticks fall at 0.5, 2.5 and 4.5 s. This advance ends exactly on the third, which is still
    // delivered, and Take(3) then completes.
    scheduler->AdvanceScaled(Seconds(4.0));
    EXPECT_EQ(recorder.Events(), (Events{"0", "1", "2", "C"}));
}

TEST_F(SchedulerTest, TimersStandStillWhileTheScaledClockDoesNot) {
    int ticks = 0;
    auto sub = Interval(1s, scheduler).Subscribe([&](std::int64_t) { ++ticks; });
    // Paused, or time scale 0: the engine advances by zero while real time goes on.
    for (int frame = 0; frame < 100; ++frame) {
        scheduler->AdvanceWallClock(1s);
        // An advance by zero is allowed and leaves the tick still one full second away after the
        // loop.
        scheduler->AdvanceScaled(0s);
    }
    EXPECT_EQ(ticks, 0);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SchedulerTest, ActionExceptionIsReportedAndThePumpGoesOn) {
    std::vector<std::string> errors;
    scheduler->SetErrorHandler([&](const std::string& where, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.push_back(where + ":" + e.what());
        }
    });
    scheduler->Schedule(1s, [] { throw std::runtime_error("boom"); });
    At(2s, "after");
    // A subscriber without an error handler that throws inside a timer's element.
    Timer(1s, scheduler).Subscribe([](std::int64_t) { throw std::runtime_error("in subscriber"); });
    // Both throwing actions are due at 1 s and are reported in the order they were scheduled. The
    // clock then goes on to the action at 2 s.
    scheduler->AdvanceScaled(3s);
    EXPECT_EQ(errors, (std::vector<std::string>{"timer:boom", "timer:in subscriber"}));
    EXPECT_EQ(log, (std::vector<std::string>{"after@2000"}));
}

TEST_F(SchedulerTest, RefusesToGoBackOrToBeAdvancedFromInside) {
    EXPECT_THROW(scheduler->AdvanceScaled(-1s), core::ArgumentOutOfRangeError);
    std::vector<std::string> errors;
    scheduler->SetErrorHandler([&](const std::string& where, std::exception_ptr) { errors.push_back(where); });
    // The nested advance throws inside a running action, so the exception goes to the error
    // handler and not to the outer call, which finishes normally.
    scheduler->Schedule(1s, [this] { scheduler->AdvanceScaled(1s); });
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SchedulerTest, PendingTimersAreReleasedWithTheScheduler) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    // After captured is reset, only the Select callback in the pending timer's chain still owns
    // the int. The weak pointer expires only if dropping the scheduler frees that chain and sub
    // does not keep it alive.
    auto sub = Interval(1s, scheduler).Select([captured](std::int64_t v) { return v; }).Subscribe([](std::int64_t) {});
    captured.reset();
    scheduler.reset();
    EXPECT_TRUE(watch.expired());
    // Must work although the scheduler no longer exists.
    sub->Dispose();
}

}  // namespace
}  // namespace corvalla::platform::rx
