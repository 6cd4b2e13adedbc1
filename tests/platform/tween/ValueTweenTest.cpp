/*
 * Checks a single tween through its life: start, delay, ease, loops, jumps, restart, completion
 * and kill. Most tests drive the fixture's value linearly, so the expected number is start + (end
 * - start) * time / duration. Making a tween moves nothing: the first update that gets past the
 * delay reads the start value and begins to play. A finished tween is killed unless auto-kill is
 * off, so tests that use it again switch that off first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tween/TweenTestSupport.h"
#include "platform/tween/ValueTween.h"

namespace corvalla::platform::tween {
namespace {

using ::testing::ElementsAre;
using testing::TweenFixture;

class ValueTweenTest : public ::testing::Test, protected TweenFixture {};

TEST_F(ValueTweenTest, PlaysFromTheNextUpdateToTheEndThenIsKilled) {
    auto tween = Linear(10.0f, 1.0f);
    tween->OnStart(Log("start")).OnUpdate(Log("update")).OnComplete(Log("complete")).OnKill(Log("kill"));
    value = 2.0f;  // the start value is read when the tween starts, not when it is made

    EXPECT_TRUE(events.empty());
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_TRUE(tween->IsPlaying());
    // The updates add up to 1.25 s for a tween of 1 s; the surplus is cut off and value lands
    // exactly on 10.
    runner.Update(0.75f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    // The update that reaches the end still reports itself before completion and kill, all within
    // the one call.
    EXPECT_THAT(events, ElementsAre("start", "update", "update", "complete", "kill"));
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(ValueTweenTest, EaseAndDelayShapeTheTiming) {
    auto tween = runner.To<float>(Get(), Set(), 1.0f, 1.0f);  // the runner's default ease: OutQuad
    tween->SetDelay(0.5f).OnStart(Log("start"));
    runner.Update(0.25f);
    EXPECT_EQ(value, 0.0f);
    // OnStart waits for the delay to pass, not just for the first update.
    EXPECT_TRUE(events.empty());
    runner.Update(0.75f);  // half a second into the tween
    // The update that crosses the end of the delay plays its remainder: 0.25 + 0.75 - 0.5 = 0.5 s,
    // where OutQuad gives 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_THAT(events, ElementsAre("start"));
}

struct LoopCase {
    // Counts every play, the first included: 2 means one play and one repeat.
    int loops;
    LoopType type;
    float atOneAndAHalf;
    float atEnd;
};

TEST_F(ValueTweenTest, LoopsRestartYoyoOrIncrement) {
    // In the second loop Restart runs from 0 to 10 again, Yoyo from 10 back to 0, and Incremental
    // from 10 on to 20, so half way they show 5, 5 and 15. Yoyo ends at the start value after an
    // even number of loops and at the end value after an odd number.
    const LoopCase cases[] = {
        {2, LoopType::Restart, 5.0f, 10.0f},
        {2, LoopType::Yoyo, 5.0f, 0.0f},
        {3, LoopType::Yoyo, 5.0f, 10.0f},
        {2, LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const auto& c : cases) {
        // Type in the tens and loop count in the ones, because two cases share the type Yoyo.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        value = 0.0f;
        int steps = 0;
        auto tween = Linear(10.0f, 1.0f);
        tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        Advance(1.5f);
        EXPECT_FLOAT_EQ(value, c.atOneAndAHalf);
        EXPECT_EQ(steps, 1);
        // Each loop lasts 1 s, so this is exactly the time left; the last loop's end counts as a
        // step too.
        Advance(static_cast<float>(c.loops) - 1.5f);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(ValueTweenTest, EndlessLoopsKeepGoingAndCompleteEndsTheCurrentLoop) {
    auto tween = Linear(10.0f, 1.0f);
    // An endless tween does not complete by playing, so the event checked below comes from the
    // call to Complete.
    tween->SetLoops(-1, LoopType::Yoyo).SetAutoKill(false).OnComplete(Log("complete"));
    runner.Update(7.25f);  // one long frame crosses many loops
    // Seven loops are over, and the one numbered 7 from 0 is odd and so runs backwards: 10 - 0.25
    // * 10 = 7.5.
    EXPECT_FLOAT_EQ(value, 7.5f);
    EXPECT_EQ(tween->CompletedLoops(), 7);
    EXPECT_TRUE(tween->IsPlaying());
    tween->Complete();  // loop 7 runs backwards, so it ends at the start value
    EXPECT_EQ(value, 0.0f);
    EXPECT_THAT(events, ElementsAre("complete"));
}

TEST_F(ValueTweenTest, KillStopsWhereItIsOrCompletesFirst) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        value = 0.0f;
        events.clear();
        auto tween = Linear(10.0f, 1.0f);
        tween->OnComplete(Log("complete")).OnKill(Log("kill"));
        runner.Update(0.25f);
        tween->Kill(complete);
        tween->Kill(complete);  // a second kill does nothing
        // Another second would carry a living tween to 10, so 2.5 shows that the kill holds.
        runner.Update(1.0f);
        EXPECT_FLOAT_EQ(value, complete ? 10.0f : 2.5f);
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(ValueTweenTest, KillOfANeverStartedTweenWithCompleteJumpsToTheEnd) {
    value = 3.0f;
    auto tween = Linear(10.0f, 1.0f);
    tween->Pause();
    // No update has run, so the start value has not been read by playing; completing must still
    // reach 10.
    tween->Kill(true);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(ValueTweenTest, CreatedPausedThenPlayed) {
    auto tween = Linear(10.0f, 1.0f);
    tween->Pause();
    runner.Update(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    // Time spent paused is not saved up: the next 0.5 s give 5, not 10.
    tween->Play();
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(ValueTweenTest, KeptAliveAfterCompletionAndRestartedFromItsStart) {
    value = 1.0f;
    auto tween = Linear(9.0f, 1.0f);
    tween->SetAutoKill(false).OnStart(Log("start")).OnComplete(Log("complete"));
    Advance(1.0f);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    tween->Play();  // a finished tween does not play again by itself
    EXPECT_FALSE(tween->IsPlaying());

    tween->Restart();
    EXPECT_EQ(value, 1.0f);  // back at the start value at once
    EXPECT_TRUE(tween->IsPlaying());
    Advance(0.5f);
    // The second run covers 1 to 9 again, so half way is 5; had it read its start value anew at
    // the end, it would stand still at 9.
    EXPECT_FLOAT_EQ(value, 5.0f);
    Advance(0.5f);
    EXPECT_THAT(events, ElementsAre("start", "complete", "start", "complete"));
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(ValueTweenTest, RestartCanIncludeOrSkipTheDelay) {
    for (const bool includeDelay : {true, false}) {
        SCOPED_TRACE(includeDelay);
        value = 0.0f;
        auto tween = Linear(10.0f, 1.0f);
        tween->SetDelay(1.0f).SetAutoKill(false);
        // One second of delay and one of play, so the tween has finished before it is restarted.
        Advance(2.0f);
        tween->Restart(includeDelay);
        runner.Update(0.5f);
        // With the delay, the 0.5 s fall inside its first second and value stays where Restart put
        // it; without it they are half of the move.
        EXPECT_FLOAT_EQ(value, includeDelay ? 0.0f : 5.0f);
        // Auto-kill is off, so the tween is killed by hand before the next pass makes another one
        // for the same value.
        tween->Kill();
    }
}

TEST_F(ValueTweenTest, KillCallbacksAreAppendedOrReplaced) {
    auto tween = Linear(1.0f, 1.0f);
    // AddOnKill keeps the earlier callback and runs after it, while a second OnKill, as below,
    // replaces it.
    tween->OnKill(Log("first")).AddOnKill(Log("second"));
    tween->Kill();
    EXPECT_THAT(events, ElementsAre("first", "second"));

    events.clear();
    auto other = Linear(1.0f, 1.0f);
    other->OnKill(Log("replaced")).OnKill(Log("only"));
    other->Kill();
    EXPECT_THAT(events, ElementsAre("only"));
}

TEST_F(ValueTweenTest, GotoShowsAPositionWithoutCallbacks) {
    auto tween = Linear(10.0f, 2.0f);
    tween->SetLoops(2).OnStart(Log("start")).OnUpdate(Log("update")).OnStepComplete(Log("step"));
    // A loop lasts 2 s, so 2.5 s is 0.5 s into the second one: 10 * 0.5 / 2 = 2.5. The loop end
    // that is skipped over gives no step event.
    tween->Goto(2.5f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(events.empty());
    // The true argument sets the tween playing from 1 s, so the next update brings it to 1.5 s and
    // 7.5.
    tween->Goto(1.0f, true);
    runner.Update(0.5f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    // The jumps did not use up OnStart; it comes with the first update that plays.
    EXPECT_THAT(events, ElementsAre("start", "update"));
}

TEST_F(ValueTweenTest, SpeedBasedDurationFollowsTheDistance) {
    value = 2.0f;
    auto tween = runner.ToAtSpeed<float>(Get(), Set(), 12.0f, 4.0f);
    tween->SetEase(Ease::Linear);
    // The distance of 10 at 4 units a second takes 2.5 s, so after 2.25 s value is 2 + 9 = 11.
    runner.Update(2.25f);
    EXPECT_FLOAT_EQ(value, 11.0f);
    EXPECT_FLOAT_EQ(tween->Duration(), 2.5f);
    runner.Update(0.25f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ValueTweenTest, ZeroDurationAndZeroDistanceFinishOnTheFirstUpdate) {
    // Neither tween has a length to divide by: this one lasts 0 s, and the other starts at 3 and
    // ends at 3.
    auto instant = Linear(4.0f, 0.0f);
    float other = 3.0f;
    auto still = runner.ToAtSpeed<float>([&] { return other; }, [&](float v) { other = v; }, 3.0f, 1.0f);
    runner.Update(0.25f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(instant->IsComplete());
    EXPECT_EQ(other, 3.0f);
    EXPECT_TRUE(still->IsComplete());
}

TEST_F(ValueTweenTest, ACallbackThatKillsOrRestartsItsTweenTakesEffectAtOnce) {
    auto killed = Linear(10.0f, 1.0f);
    killed->OnUpdate([&] { killed->Kill(); }).OnComplete(Log("complete"));
    // 2 s is past the end, so the update that runs OnUpdate would also complete the tween; the
    // kill must take effect before that is reported.
    runner.Update(2.0f);
    EXPECT_TRUE(events.empty());

    int runs = 0;
    auto again = Linear(10.0f, 1.0f);
    again->SetAutoKill(false).OnComplete([&] {
        // Restart is called from inside the tween's own completion, twice; the third completion
        // leaves it finished.
        if (++runs < 3)
            again->Restart();
    });
    // Three runs need 3 s, and the 2 s left over would show a fourth.
    Advance(5.0f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(ValueTweenTest, TweensVectorsAndColours) {
    core::Vector3 position{1, 1, 1};
    core::Color colour = core::Color::White();
    auto move = runner.To<core::Vector3>([&] { return position; }, [&](core::Vector3 v) { position = v; },
                                         core::Vector3{3, 5, 1}, 1.0f);
    move->SetEase(Ease::Linear);
    auto fade =
        runner.Value<core::Color>(colour, core::Color::Clear(), 1.0f, [&](core::Color c) { colour = c; });
    fade->SetEase(Ease::Linear);
    runner.Update(0.5f);
    EXPECT_EQ(position, (core::Vector3{2, 3, 1}));
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
}

TEST_F(ValueTweenTest, RejectsBadArguments) {
    auto tween = Linear(1.0f, 1.0f);
    EXPECT_THROW(runner.To<float>(Get(), Set(), 1.0f, -1.0f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(runner.ToAtSpeed<float>(Get(), Set(), 1.0f, 0.0f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(runner.To<float>(nullptr, Set(), 1.0f, 1.0f), core::ArgumentNullError);
    EXPECT_THROW(runner.To<float>(Get(), nullptr, 1.0f, 1.0f), core::ArgumentNullError);
    // Zero and anything below -1 are refused, while -1 itself stands for endless loops.
    EXPECT_THROW(tween->SetLoops(0), core::ArgumentOutOfRangeError);
    EXPECT_THROW(tween->SetLoops(-2), core::ArgumentOutOfRangeError);
    EXPECT_THROW(tween->SetDelay(-0.5f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(tween->SetEase(static_cast<Ease>(42)), core::ArgumentOutOfRangeError);
    // The duration is settled once the tween has started, so switching to a speed is refused after
    // this update.
    runner.Update(0.25f);
    EXPECT_THROW(tween->SetSpeedBased(), core::InvalidOperationError);
}

}  // namespace
}  // namespace corvalla::platform::tween
