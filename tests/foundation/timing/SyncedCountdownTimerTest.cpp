/*
 * Exercises a countdown that measures against the wall clock but refreshes itself from engine
 * frames. Play moves both together in quarter-second steps, and two subscriptions record each
 * value the timer publishes, so the tests check the sequence as well as the current value. Moving
 * the clock without running frames, or running frames while paused, separates the two and shows
 * which of them a result depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/events/EngineEventDispatcher.h"
#include "foundation/timing/SyncedCountdownTimer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/rx/ManualScheduler.h"

namespace corvalla::foundation::timing {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using TimePoint = ISyncedCountdownTimer::TimePoint;

// The engine runs quarter-second frames on a manual scheduler; the wall clock moves with them.
class SyncedCountdownTimerTest : public ::testing::Test {
protected:
    static platform::engine::EngineSettings Settings() {
        platform::engine::EngineSettings settings;
        settings.headlessDeltaSeconds = 0.25;
        return settings;
    }

    void Play(std::chrono::milliseconds duration) {
        // Whole frames are played, so a duration that is no multiple of 250 ms is rounded up. The
        // clock moves before the frame runs, which lets a refresh in that frame see the new time;
        // 10'500 ms gives 42 frames.
        for (auto done = 0ms; done < duration; done += 250ms) {
            scheduler_->AdvanceWallClock(250ms);
            engine_.RunFrame();
        }
    }
    TimePoint Now() const { return scheduler_->Now(); }

    std::shared_ptr<platform::rx::ManualScheduler> scheduler_ =
        std::make_shared<platform::rx::ManualScheduler>();
    platform::engine::Engine engine_{Settings(), std::make_shared<platform::engine::MemoryLogSink>(),
                                     scheduler_};
    SyncedCountdownTimer timer_{scheduler_, std::make_shared<events::EngineEventDispatcher>(
                                                engine_.Events(), engine_.Frames(), engine_.MainThread())};
    // Declared before the subscriptions below, because subscribing delivers the current value at
    // once and the callbacks write into these vectors.
    std::vector<std::int64_t> seconds_;
    std::vector<bool> expired_;
    platform::rx::DisposablePtr secondsSubscription_ =
        timer_.SecondsLeft().Subscribe([this](std::int64_t s) { seconds_.push_back(s); });
    platform::rx::DisposablePtr expiredSubscription_ =
        timer_.IsExpired().Subscribe([this](bool e) { expired_.push_back(e); });
};

TEST_F(SyncedCountdownTimerTest, CountsDownInWholeSecondsRoundedUpThenExpires) {
    timer_.StartFromNow(10);
    // The 0 is the idle value received on subscribing; the 10 is published inside StartFromNow,
    // before any frame has run.
    EXPECT_THAT(seconds_, ElementsAre(0, 10));
    EXPECT_EQ(timer_.EndTimestamp() - timer_.StartTimestamp(), 10s);

    Play(10'500ms);
    // Several refreshes fall within one second, yet each number arrives once, since an unchanged
    // value is not published again. With 9.5 s left the rounded-up value is still 10, and 0
    // appears only when no time remains.
    EXPECT_THAT(seconds_, ElementsAre(0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    EXPECT_THAT(expired_, ElementsAre(false, true));
    EXPECT_EQ(timer_.StartTimestamp(), TimePoint::min());
    EXPECT_EQ(timer_.EndTimestamp(), TimePoint::min());
}

// The refreshes wait while the game is paused; the resume recomputes from the clock at once.
TEST_F(SyncedCountdownTimerTest, APauseLongerThanTheCountdownExpiresItOnResume) {
    timer_.StartFromNow(10);
    Play(2s);
    engine_.SetPaused(true);
    scheduler_->AdvanceWallClock(1h);
    engine_.RunFrames(100);
    // Still the value from the two seconds played: the hundred paused frames refresh nothing,
    // although the clock is already an hour past the end.
    EXPECT_EQ(timer_.SecondsLeft().Value(), 8);
    EXPECT_FALSE(timer_.IsExpired().Value());

    engine_.SetPaused(false);
    EXPECT_TRUE(timer_.IsExpired().Value());
    EXPECT_EQ(timer_.SecondsLeft().Value(), 0);
}

TEST_F(SyncedCountdownTimerTest, StartsWithAnEndInThePastOrBeforeTheStart) {
    struct Case {
        const char* name;
        std::chrono::seconds startFromNow;
        std::chrono::seconds endFromNow;
        std::vector<bool> expiredAtOnce;
        std::vector<bool> expiredAfterARefresh;
    };
    // An end that equals the present is not yet expired inside Start and needs a refresh to become
    // so. An end one second ago expires within the call. A start later than its end leaves the
    // timer idle, so the history stays at the initial false.
    const std::vector<Case> cases = {
        {"start equal to end, now", 0s, 0s, {false}, {false, true}},
        {"an end already passed", -5s, -1s, {false, true}, {false, true}},
        {"start after end: ignored", 5s, 1s, {false}, {false}},
    };
    for (const Case& c : cases) {
        // Each case gets its own clock, engine and timer, so its history starts from a fresh false
        // and no earlier countdown can leak in.
        auto scheduler = std::make_shared<platform::rx::ManualScheduler>();
        platform::engine::Engine engine(Settings(), std::make_shared<platform::engine::MemoryLogSink>(),
                                        scheduler);
        SyncedCountdownTimer timer(scheduler, std::make_shared<events::EngineEventDispatcher>(
                                                  engine.Events(), engine.Frames(), engine.MainThread()));
        std::vector<bool> expired;
        auto subscription = timer.IsExpired().Subscribe([&expired](bool e) { expired.push_back(e); });
        timer.Start(scheduler->Now() + c.startFromNow, scheduler->Now() + c.endFromNow);
        EXPECT_EQ(expired, c.expiredAtOnce) << c.name;
        // Two frames of 250 ms cover 500 ms, enough for one refresh at the 330 ms interval; a
        // single frame would fall short of it.
        scheduler->AdvanceWallClock(500ms);
        engine.RunFrames(2);
        EXPECT_EQ(expired, c.expiredAfterARefresh) << c.name;
    }
}

TEST_F(SyncedCountdownTimerTest, ANewStartReplacesTheRunningCountdown) {
    timer_.StartFromNow(10);
    Play(3s);
    timer_.StartFromNow(60);
    EXPECT_EQ(timer_.SecondsLeft().Value(), 60);
    Play(11s);  // the first countdown would have ended by now
    EXPECT_THAT(expired_, ElementsAre(false));
    // Measured from the second start alone: 60 s less the 11 s played since.
    EXPECT_EQ(timer_.SecondsLeft().Value(), 49);
}

TEST_F(SyncedCountdownTimerTest, ANewRefreshIntervalServesOnlyLaterStarts) {
    timer_.StartFromNow(10);
    // The running countdown keeps the interval it was started with; the 5 s apply from the next
    // StartFromNow.
    timer_.SetRefreshInterval(5s);
    Play(1s);
    EXPECT_EQ(timer_.SecondsLeft().Value(), 9) << "still refreshed every 330 ms";

    timer_.StartFromNow(10);
    Play(4s);
    EXPECT_EQ(timer_.SecondsLeft().Value(), 10) << "the next refresh is 5 s after the start";
    Play(1s);
    EXPECT_EQ(timer_.SecondsLeft().Value(), 5);
}

}  // namespace
}  // namespace corvalla::foundation::timing
