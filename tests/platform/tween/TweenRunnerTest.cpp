/*
 * Checks what the runner does for its tweens as a group: it keeps going when user code throws,
 * ignores deltas that are not positive and finite, holds back tweens made during an update, and
 * kills by target or when a stopped tween has no holder. The tests work on the fixture's runner,
 * float and logs. The lifetime test makes its own runner instead, because it has to destroy it
 * while a tween is still held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTestSupport.h"

namespace corvalla::platform::tween {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TweenFixture;

class TweenRunnerTest : public ::testing::Test, protected TweenFixture {};

using Maker = std::function<std::shared_ptr<Tween>(TweenFixture&)>;

struct ThrowingCase {
    // Text that the error report has to contain; it also labels the case in the trace.
    const char* source;
    Maker make;
};

Tween::Callback Throw() {
    return [] { throw std::runtime_error("boom"); };
}

// Takes a callback setter as a member pointer, so one function serves OnStart, OnUpdate,
// OnComplete and OnKill. The tween is made only when the returned maker is called.
Maker WithThrowing(Tween& (Tween::*setCallback)(Tween::Callback)) {
    return [setCallback](TweenFixture& f) -> std::shared_ptr<Tween> {
        auto tween = f.Linear(1, 1);
        ((*tween).*setCallback)(Throw());
        return tween;
    };
}

TEST_F(TweenRunnerTest, AnExceptionInACallbackIsReportedAndTheTweensGoOn) {
    const auto throwingSetter = [](TweenFixture& f) -> std::shared_ptr<Tween> {
        return f.runner.To<float>(
            f.Get(), [](float) { throw std::runtime_error("boom"); }, 1, 1);
    };
    const auto throwingGetter = [](TweenFixture& f) -> std::shared_ptr<Tween> {
        return f.runner.To<float>([]() -> float { throw std::runtime_error("boom"); }, f.Set(), 1, 1);
    };
    const auto throwingStep = [](TweenFixture& f) -> std::shared_ptr<Tween> {
        auto sequence = f.runner.CreateSequence();
        // The throwing callback sits at time 0, ahead of the tween, so the sequence still has its
        // whole second to play after the exception.
        sequence->AppendCallback(Throw()).Append(f.Linear(1, 1));
        return sequence;
    };
    const ThrowingCase cases[] = {
        {"OnStart", WithThrowing(&Tween::OnStart)},
        {"OnUpdate", WithThrowing(&Tween::OnUpdate)},
        {"OnComplete", WithThrowing(&Tween::OnComplete)},
        {"OnKill", WithThrowing(&Tween::OnKill)},
        {"setter", throwingSetter},
        {"getter", throwingGetter},
        {"sequence callback", throwingStep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        errors.clear();
        value = 0.0f;
        float bystander = 0.0f;
        const std::shared_ptr<Tween> tween = c.make(*this);
        // If an exception escaped from an update, this tween could lose that step and fall short
        // of 1.
        runner.To<float>([&] { return bystander; }, [&](float v) { bystander = v; }, 1.0f, 1.0f);
        Advance(1.0f);
        ASSERT_FALSE(errors.empty());
        // Some sources can throw on several of the four updates, so only the first report is
        // compared.
        EXPECT_THAT(errors.front(), HasSubstr(c.source));
        EXPECT_THAT(errors.front(), HasSubstr("boom"));
        EXPECT_TRUE(tween->IsComplete());
        EXPECT_EQ(bystander, 1.0f);
    }
}

TEST_F(TweenRunnerTest, OnlyPositiveDeltasMoveTime) {
    auto tween = Linear(1.0f, 1.0f);
    // Infinity is above zero but must be ignored as well, or a single frame would carry the tween
    // past its end.
    for (const float delta : {0.0f, -1.0f, NAN, INFINITY}) runner.Update(delta);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsComplete());
}

TEST_F(TweenRunnerTest, TweensMadeDuringAnUpdateStartOnTheNextOne) {
    std::shared_ptr<Sequence> late;
    auto first = Linear(1.0f, 1.0f);
    // OnStart runs inside the update. The new sequence has its callback at time 0, so it would log
    // at once if the same update already played it.
    first->OnStart([&] {
        late = runner.CreateSequence();
        late->AppendCallback(Log("late"));
    });
    runner.Update(0.25f);
    EXPECT_TRUE(events.empty());
    runner.Update(0.25f);
    EXPECT_THAT(events, ElementsAre("late"));
}

TEST_F(TweenRunnerTest, KillsByTargetOrAll) {
    const int owner = 0;
    auto mine = Linear(1.0f, 1.0f);
    // The address of owner is the key that KillByTarget looks for.
    mine->SetTarget(&owner);
    auto other = Linear(1.0f, 1.0f);
    EXPECT_EQ(runner.KillByTarget(&owner, true), 1);
    EXPECT_FALSE(mine->IsActive());
    // The true argument completes before killing, so value is at its end without an update.
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(other->IsActive());
    EXPECT_EQ(runner.Count(), 1u);
    EXPECT_EQ(runner.KillAll(), 1);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenRunnerTest, AStoppedTweenNobodyHoldsIsKilledWhileAPlayingOneRunsOn) {
    // The returned pointer is dropped at once, and a paused tween cannot finish by itself.
    Linear(1.0f, 1.0f)->Pause();
    {
        auto kept = Linear(2.0f, 1.0f);
        // With auto-kill off the finished tween stays until its last holder lets go, which happens
        // at the end of this block.
        kept->SetAutoKill(false).OnKill(Log("kept killed"));
        Advance(1.0f);  // finished, and still held here
        EXPECT_TRUE(events.empty());
    }
    float fireAndForget = 0.0f;
    runner.To<float>([&] { return fireAndForget; }, [&](float v) { fireAndForget = v; }, 3.0f, 1.0f);
    // This update clears both abandoned tweens but keeps the playing one, whose pointer was not
    // kept either.
    runner.Update(0.5f);
    EXPECT_THAT(events, ElementsAre("kept killed"));
    EXPECT_EQ(runner.Count(), 1u);
    Advance(0.5f);
    EXPECT_EQ(fireAndForget, 3.0f);
}

TEST(TweenRunnerLifetimeTest, DestroyingTheRunnerStopsItsTweensQuietly) {
    std::vector<std::string> events;
    std::shared_ptr<Tween> survivor;
    {
        TweenRunner runner;
        auto tween = runner.Value<float>(0.0f, 1.0f, 1.0f, [](float) {});
        tween->OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
        survivor = tween;
    }
    EXPECT_FALSE(survivor->IsActive());
    // The shared pointer keeps the object valid after its runner has gone; even a kill that asks
    // for completion must then run no callback.
    survivor->Kill(true);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace corvalla::platform::tween
