/*
 * Checks how a sequence lays child tweens, intervals and callbacks on one timeline and plays them
 * forwards, backwards, in loops and by jumps. The tests build a sequence from the runner, move
 * time with Advance or runner.Update, and compare the driven floats and the events log. Children
 * have to be added before the first update, because a started sequence refuses more. Once nested,
 * a child is controlled through its parent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenTestSupport.h"

namespace corvalla::platform::tween {
namespace {

using ::testing::ElementsAre;
using testing::TweenFixture;

class SequenceTest : public ::testing::Test, protected TweenFixture {
protected:
    // A linear tween of `target` from its value when reached to `end`.
    std::shared_ptr<ValueTween<float>> Move(float& target, float end, float duration) {
        // The lambdas hold target by reference, so the float has to live as long as the tween can
        // still run.
        auto tween =
            runner.To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

struct Snapshot {
    float time, a, b, c, d;
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacksOnItsTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    auto sequence = runner.CreateSequence();
    auto delayed = Move(d, 1.0f, 0.5f);
    // The delay counts towards the child's length: joined at 1.5, it waits until 2 and moves until
    // 2.5, level with the tween of c.
    delayed->SetDelay(0.5f);
    sequence->AppendCallback(Log("begin"))
        .Append(Move(a, 1.0f, 1.0f))    // 0 .. 1
        .Join(Move(b, 1.0f, 0.5f))      // 0 .. 0.5
        .AppendInterval(0.5f)           // 1 .. 1.5
        .AppendCallback(Log("middle"))  // 1.5
        .Append(Move(c, 1.0f, 1.0f))    // 1.5 .. 2.5
        .Join(delayed)                  // 1.5 .. 2.5, moving from 2
        .InsertCallback(0.75f, Log("inserted"))
        .Insert(0.25f, Move(b, 3.0f, 0.5f));  // 0.25 .. 0.75, takes b over from the joined tween
    sequence->OnComplete(Log("complete"));
    EXPECT_TRUE(events.empty());  // nothing runs before the first update

    // At 0.5 b shows 1.75: the inserted tween took over at 0.25, when b was 0.5, and is half way
    // to 3, so 0.5 + 2.5 / 2. The joined tween ends at that same moment with 1, and the one that
    // started later has to win.
    const Snapshot expected[] = {
        {0.25f, 0.25f, 0.5f, 0, 0},     {0.5f, 0.5f, 1.75f, 0, 0},     {0.75f, 0.75f, 3.0f, 0, 0},
        {1.25f, 1.0f, 3.0f, 0, 0},      {1.75f, 1.0f, 3.0f, 0.25f, 0}, {2.25f, 1.0f, 3.0f, 0.75f, 0.5f},
        {2.5f, 1.0f, 3.0f, 1.0f, 1.0f},
    };
    float now = 0.0f;
    for (const auto& snapshot : expected) {
        SCOPED_TRACE(snapshot.time);
        // The snapshot times are multiples of 0.25, the step of Advance, so each one is met
        // exactly.
        Advance(snapshot.time - now);
        now = snapshot.time;
        EXPECT_FLOAT_EQ(a, snapshot.a);
        EXPECT_FLOAT_EQ(b, snapshot.b);
        EXPECT_FLOAT_EQ(c, snapshot.c);
        EXPECT_FLOAT_EQ(d, snapshot.d);
        if (snapshot.time == 0.75f) {
            EXPECT_THAT(events, ElementsAre("begin", "inserted"));
        }
        if (snapshot.time == 1.75f) {
            EXPECT_THAT(events, ElementsAre("begin", "inserted", "middle"));
        }
    }
    // Joined and inserted children run beside the others and add nothing here: 1 + 0.5 + 1 = 2.5.
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    EXPECT_THAT(events, ElementsAre("begin", "inserted", "middle", "complete"));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ItsEaseShapesTheWholeTimeline) {
    auto sequence = runner.CreateSequence();
    sequence->AppendInterval(1.0f).Append(Move(value, 1.0f, 1.0f));
    sequence->SetEase(Ease::OutSine);
    runner.Update(0.5f);  // timeline at 2 sin(pi/8) = 0.77: still in the interval
    EXPECT_EQ(value, 0.0f);
    runner.Update(0.5f);  // timeline at 2 sin(pi/4) = 1.41
    // The interval takes the first second of the timeline, so the child has run for 1.41 - 1 =
    // 0.41 s, which is also its value as it moves linearly from 0 to 1 in 1 s.
    EXPECT_NEAR(value, 2.0 * std::sin(M_PI / 4.0) - 1.0, 1e-5);
    runner.Update(1.0f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, LoopsReplayChainedMovesAndCallbacksFromTheStart) {
    auto sequence = runner.CreateSequence();
    value = 2.0f;
    sequence
        ->Append(Move(value, 3.0f, 1.0f))  // 2 -> 3
        .Append(Move(value, 0.0f, 1.0f))   // 3 -> 0: starts where the first move ended
        .AppendCallback(Log("end of loop"));
    sequence->SetLoops(3).OnStepComplete(Log("step"));
    // The loop must put value back to 2 when it wraps, not go on from the 0 where the last move
    // ended; that is why 2.5 comes up again half a second later.
    const float expected[] = {2.5f, 3.0f, 1.5f, 2.0f, 2.5f};  // at 2 the second loop begins
    for (const float v : expected) {
        Advance(0.5f);
        EXPECT_FLOAT_EQ(value, v);
    }
    // 2.5 s of the 6 s are done, so this plays out the third loop.
    Advance(3.5f);
    EXPECT_EQ(value, 0.0f);
    // At each loop boundary the callback at the end of the timeline comes before the step
    // callback.
    EXPECT_THAT(events, ElementsAre("end of loop", "step", "end of loop", "step", "end of loop", "step"));
}

TEST_F(SequenceTest, YoyoLoopPlaysTheTimelineBackwards) {
    float a = 0, b = 0;
    auto sequence = runner.CreateSequence();
    sequence->Append(Move(a, 1.0f, 1.0f)).AppendCallback(Log("turn")).Append(Move(b, 1.0f, 1.0f));
    sequence->SetLoops(2, LoopType::Yoyo);
    Advance(2.5f);  // half a second back from the end
    // The timeline is 2 s long, so after 2.5 s the backward loop stands at 1.5: a is still at its
    // end and b is half way.
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    // The callback sits at 1 s and is crossed once in each direction, at 1 s and again at 3 s of
    // playing time.
    EXPECT_THAT(events, ElementsAre("turn", "turn"));
    Advance(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(SequenceTest, GotoPlacesTheTimelineQuietlyInBothDirections) {
    value = 2.0f;
    auto sequence = runner.CreateSequence();
    sequence->Append(Move(value, 4.0f, 1.0f))
        .AppendCallback(Log("halfway"))
        .Append(Move(value, 0.0f, 1.0f))
        .AppendCallback(Log("end"));
    // The jump has to bring the first move to its end before the second reads its start value;
    // otherwise the second would not run down from 4.
    sequence->Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // halfway from 4 down to 0
    sequence->Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);  // the later move gave the value back
    // This passes the callback at 1 s without running it. The true argument leaves the sequence
    // playing, so the Advance below takes it from 1.75 to 2 and runs the last callback.
    sequence->Goto(1.75f, true);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(events.empty());
    Advance(0.25f);
    EXPECT_THAT(events, ElementsAre("end"));
}

TEST_F(SequenceTest, APausedSequenceIsReplayedFromItsStart) {
    value = 5.0f;  // where the moved object waits
    auto sequence = runner.CreateSequence();
    sequence->AppendCallback(Log("show")).Append(Move(value, 10.0f, 1.0f)).AppendCallback(Log("hide"));
    // With auto-kill left on, finishing the first round would kill the sequence and leave nothing
    // to replay in the second.
    sequence->SetAutoKill(false).Pause();
    runner.Update(1.0f);
    EXPECT_TRUE(events.empty());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        events.clear();
        sequence->Restart();
        // In the second round value stood at 10, so Restart itself must have put the start value
        // back, before any update.
        EXPECT_EQ(value, 5.0f);
        EXPECT_THAT(events, ElementsAre("show"));  // what sits at time 0 runs at once
        Advance(0.5f);
        EXPECT_FLOAT_EQ(value, 7.5f);
        Advance(0.5f);
        EXPECT_EQ(value, 10.0f);
        EXPECT_THAT(events, ElementsAre("show", "hide"));
        EXPECT_TRUE(sequence->IsComplete());
        EXPECT_TRUE(sequence->IsActive());
    }
}

TEST_F(SequenceTest, KillCompletesTheRestOrStopsWhereItIs) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float a = 0, b = 0;
        events.clear();
        auto sequence = runner.CreateSequence();
        auto second = Move(b, 1.0f, 1.0f);
        // The child gets callbacks of its own to show that it completes and dies with its parent.
        second->OnComplete(Log("second done")).OnKill(Log("second killed"));
        sequence->Append(Move(a, 1.0f, 1.0f)).AppendCallback(Log("between")).Append(second);
        sequence->OnComplete(Log("complete")).OnKill(Log("kill"));
        runner.Update(0.5f);
        sequence->Kill(complete);
        runner.Update(1.0f);
        EXPECT_FLOAT_EQ(a, complete ? 1.0f : 0.5f);
        EXPECT_EQ(b, complete ? 1.0f : 0.0f);
        if (complete) {
            // Completing plays the rest of the timeline in order, the callback at 1 s and then the
            // second tween, before the sequence reports its own completion. The kills follow,
            // child before parent.
            EXPECT_THAT(events, ElementsAre("between", "second done", "complete", "second killed", "kill"));
        } else {
            // A plain kill reports no completion, yet the child that had not begun still gets its
            // kill callback.
            EXPECT_THAT(events, ElementsAre("second killed", "kill"));
        }
        EXPECT_FALSE(second->IsActive());
    }
}

TEST_F(SequenceTest, SpeedBasedMovesAreLaidOutWhenTheSequenceStarts) {
    value = 1.0f;
    auto sequence = runner.CreateSequence();
    auto drive = Move(value, 11.0f, 5.0f);
    // This turns the 5 from a duration into a speed, so the way from 1 to 11 takes 10 / 5 = 2 s.
    drive->SetSpeedBased();
    sequence->Append(drive).AppendCallback(Log("arrived"));
    // The distance is known only when the start value is read, so the callback after the move
    // finds its place at the start. After 1.75 s value is 1 + 1.75 * 5 = 9.75.
    runner.Update(1.75f);
    EXPECT_FLOAT_EQ(value, 9.75f);
    EXPECT_TRUE(events.empty());
    runner.Update(0.25f);
    EXPECT_THAT(events, ElementsAre("arrived"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
}

TEST_F(SequenceTest, RejectsMisuse) {
    auto sequence = runner.CreateSequence();
    auto nested = Move(value, 1.0f, 1.0f);
    sequence->Append(nested);
    auto endless = Move(value, 1.0f, 1.0f);
    // Paused, it has not started when it is appended below, which leaves its endless loops as the
    // reason for the refusal.
    endless->SetLoops(-1).Pause();
    auto played = Move(value, 1.0f, 1.0f);
    // This update starts both sequence and played, the state that the checks on late changes need.
    runner.Update(0.25f);

    EXPECT_THROW(runner.CreateSequence()->Append(nullptr), core::ArgumentNullError);
    EXPECT_THROW(runner.CreateSequence()->AppendInterval(-1.0f), core::ArgumentOutOfRangeError);
    EXPECT_THROW(runner.CreateSequence()->Append(nested), core::InvalidOperationError);  // already nested
    EXPECT_THROW(runner.CreateSequence()->Append(endless), core::InvalidOperationError);
    EXPECT_THROW(runner.CreateSequence()->Append(played), core::InvalidOperationError);
    EXPECT_THROW(sequence->Append(Move(value, 1.0f, 1.0f)), core::InvalidOperationError);  // started
    // The parent drives a nested tween's time, so pausing, killing or delaying it from outside is
    // refused.
    EXPECT_THROW(nested->Pause(), core::InvalidOperationError);
    EXPECT_THROW(nested->Kill(), core::InvalidOperationError);
    EXPECT_THROW(nested->SetDelay(1.0f), core::InvalidOperationError);
    auto outer = runner.CreateSequence();
    auto inner = runner.CreateSequence();
    outer->Append(inner);
    // outer already contains inner, so this would close a cycle.
    EXPECT_THROW(inner->Append(outer), core::InvalidOperationError);
}

}  // namespace
}  // namespace corvalla::platform::tween
