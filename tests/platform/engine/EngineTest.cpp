/*
 * Runs an Engine frame by frame on a fixed delta and checks phase order, the scaled clock,
 * quitting, posted actions and the containment of exceptions. Callbacks from the engine's streams,
 * hooks, timers and tweens append lines to one shared journal, and comparing it with ElementsAre
 * checks the order and also that nothing extra ran. Callbacks have to be registered before the
 * frames that should run them, and nearly all expectations are read once RunFrame or RunFrames has
 * returned. Tests that need a fresh clock or a second quit build their own Engine, because a
 * finished quit is not undone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Observable.h"

namespace corvalla::platform::engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// A context object with every frame hook, writing to the journal.
class Ticked : public di::ITickable, public di::ILateTickable, public di::IFixedTickable {
public:
    using Dependencies = di::Deps<Journal>;
    // The journal is resolved from the instance the test binds in the context, so ticks land in
    // the same list as the lines written by hooks and streams.
    explicit Ticked(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Tick() override { journal_->push_back("tick"); }
    void LateTick() override { journal_->push_back("late tick"); }
    void FixedTick() override { journal_->push_back("fixed tick"); }

private:
    std::shared_ptr<Journal> journal_;
};

// Shares one engine, journal and log per test. Members are destroyed in reverse order, so the
// subscriptions go first, then the engine, and the journal and log last; keep that order when
// adding members.
class EngineTest : public ::testing::Test {
protected:
    static EngineSettings QuarterSecondFrames() {
        EngineSettings settings;
        // Four frames make exactly one second, because 0.25 has an exact binary form. A timer of 1
        // s is therefore due on frame 4, with no rounding that could push it to frame 5.
        settings.headlessDeltaSeconds = 0.25;  // exact arithmetic
        // Equal to the frame delta, so an unscaled frame carries one fixed step and the expected
        // journals hold one "fixed tick" per frame.
        settings.fixedStepSeconds = 0.25;
        return settings;
    }

    std::shared_ptr<MemoryLogSink> log_ = std::make_shared<MemoryLogSink>();
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    Engine engine_{QuarterSecondFrames(), log_};
    std::vector<rx::DisposablePtr> subscriptions_;

    // The callback holds its own copy of the line and a share of the journal, so it refers to
    // neither the argument nor the fixture.
    std::function<void()> Write(std::string line) {
        return [journal = journal_, line] { journal->push_back(line); };
    }
    // Holds the handle until the fixture goes, so a test can register a callback without naming a
    // variable for it.
    void Keep(rx::DisposablePtr subscription) { subscriptions_.push_back(std::move(subscription)); }
    const Journal& Lines() const { return *journal_; }
};

// Callbacks are registered out of phase order on purpose: render comes first and the event pump
// after input. The expected list can then only come from the engine's phases, not from the order
// of registration.
TEST_F(EngineTest, AFrameRunsItsPhasesInOrder) {
    auto context = di::Context::CreateRoot("Project");
    context->BindInstance(journal_);
    context->Bind<Ticked>().AsSingle();
    context->Start();
    // The context is added before any stream is subscribed to, yet its ticks are expected after
    // the stream's line in the fixed, normal and late update alike.
    Keep(engine_.AddContext(context));

    Keep(engine_.AddHook(FrameHook::Render, Write("render")));
    Keep(engine_.AddHook(FrameHook::CameraInput, Write("camera input")));
    Keep(engine_.AddHook(FrameHook::Input, Write("input")));
    Keep(engine_.AddHook(FrameHook::EventPump, Write("event pump")));
    Keep(engine_.Frames()->OnLateUpdate().Subscribe(Write("late update")));
    Keep(engine_.Frames()->OnUpdate().Subscribe(Write("update")));
    Keep(engine_.Frames()->OnFixedUpdate().Subscribe(Write("fixed update")));
    // A zero delay makes the timer due in the very first frame, the only one this test runs.
    Keep(engine_.Scheduler()->Schedule(0s, Write("timer")));
    auto tween = engine_.Tweens()->Value<float>(0.0f, 1.0f, 1.0f, [](float) {});
    tween->OnStart(Write("tween"));
    engine_.MainThread()->Post(Write("posted"));
    // The load is expected to fail, and its error callback marks the point where scenes are
    // handled. The success callback writes nothing, so a load that succeeded would leave "scene"
    // out of the journal.
    Keep(engine_.Scenes()->LoadScene(9).Subscribe(
        [] {}, [this](std::exception_ptr) { journal_->push_back("scene"); }));
    Keep(engine_.Events()->OnQuit().Subscribe(Write("quit")));
    // Requested before the frame starts, yet the whole frame still runs: "quit" is the last line,
    // and RunFrame returns false to say that no further frame follows.
    engine_.Quit();

    EXPECT_FALSE(engine_.RunFrame());
    EXPECT_THAT(Lines(), ElementsAre("event pump", "input", "posted", "scene", "fixed update", "fixed tick",
                                     "update", "tick", "timer", "tween", "late update", "late tick",
                                     "camera input", "render", "quit"));
    context->End();
}

// Pausing stops the scaled clock: timers and tweens wait, frames go on.
TEST_F(EngineTest, PauseStopsTimersAndTweensUntilResume) {
    float value = 0.0f;
    auto tween = engine_.Tweens()->Value<float>(0.0f, 1.0f, 1.0f, [&value](float v) { value = v; });
    // With linear easing the value equals the elapsed share of the one-second tween, so 0.5 s
    // gives 0.5.
    tween->SetEase(tween::Ease::Linear);
    Keep(engine_.Scheduler()->Schedule(1s, Write("timer")));
    Keep(engine_.Events()->OnPauseChanged().Subscribe(
        [this](bool paused) { journal_->push_back(paused ? "paused" : "resumed"); }));

    engine_.RunFrames(2);  // 0.5 s
    engine_.SetPaused(true);
    engine_.SetPaused(true);  // no change, no event
    int updates = 0;
    // Subscribed after the first two frames, so the count covers paused frames alone.
    Keep(engine_.Frames()->OnUpdate().Subscribe([&updates] { ++updates; }));
    // At 0.25 s each these frames would add 100 s, far more than the 0.5 s that the timer and the
    // tween still need. Any leak of time into the paused clock would finish both.
    engine_.RunFrames(400);
    EXPECT_EQ(updates, 400);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_DOUBLE_EQ(engine_.Clock()->Time(), 0.5);
    EXPECT_THAT(Lines(), ElementsAre("paused"));

    engine_.SetPaused(false);
    // Two more frames take scaled time from 0.5 to 1.0, which ends the tween and fires the timer
    // exactly on its due time. The wait resumes where it stopped instead of starting again.
    engine_.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_THAT(Lines(), ElementsAre("paused", "resumed", "timer"));
}

TEST_F(EngineTest, TheTimeScaleScalesTimersAndTweens) {
    struct Case {
        float scale;
        int framesUntilTimer;  // 0: never within 100 frames
    };
    // A frame adds 0.25 times the scale, so the one-second timer needs 4 frames at scale 1, 2 at
    // scale 2 (0.5 s each) and 8 at scale 0.5 (0.125 s each). At scale 0 time stands still and
    // firedAt keeps its initial 0.
    for (const Case& c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}, Case{0.0f, 0}}) {
        // A new engine per case starts the frame count and the clock at zero; with a shared one,
        // firedAt would include the frames of earlier cases.
        Engine engine(QuarterSecondFrames(), log_);
        engine.SetTimeScale(c.scale);
        int firedAt = 0;
        auto timer = engine.Scheduler()->Schedule(
            1s, [&] { firedAt = static_cast<int>(engine.Frames()->FrameCount()); });
        engine.RunFrames(100);
        EXPECT_EQ(firedAt, c.framesUntilTimer) << "scale " << c.scale;
        // 100 frames of 0.25 s are 25 s before scaling, so scale 2 gives 50 and scale 0.5 gives
        // 12.5.
        EXPECT_DOUBLE_EQ(engine.Clock()->Time(), 25.0 * c.scale) << "scale " << c.scale;
    }
    // Zero is a valid scale, as the last case shows; the range ends just below it.
    EXPECT_THROW(engine_.SetTimeScale(-1.0f), core::ArgumentOutOfRangeError);
}

TEST(EngineClockTest, TheFirstDeltaAfterAResumeIsClamped) {
    // The argument is the longest delta accepted right after a resume, not a limit on every frame.
    EngineClock clock(0.05);
    clock.Advance(0.02);
    clock.SetPaused(true);
    clock.Advance(30.0);  // minimised for half a minute
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
    clock.SetPaused(false);
    clock.Advance(2.0);  // the long frame that ends the pause
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    clock.Advance(2.0);  // later long frames count in full: their timers catch up in order
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 2.0f);
    // Scaled time takes nothing from the paused advance and 0.05 from the clamped one, which sums
    // to 2.07. Real time counts all four advances in full, 34.02, whatever the pause did.
    EXPECT_DOUBLE_EQ(clock.Time(), 0.02 + 0.05 + 2.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.02 + 30.0 + 2.0 + 2.0);
}

TEST_F(EngineTest, QuitFinishesTheFrameRaisesOnQuitOnceAndStopsTheLoop) {
    int quits = 0;
    bool completed = false;
    Keep(engine_.Events()->OnQuit().Subscribe([&quits] { ++quits; }, [&completed] { completed = true; }));
    Keep(engine_.Frames()->OnUpdate().Subscribe([this] {
        // The count already includes the running frame, so this is true during the third one. Both
        // requests fall into the same frame and must still give a single OnQuit.
        if (engine_.Frames()->FrameCount() == 3) {
            engine_.Quit();
            engine_.Quit();
        }
    }));
    Keep(engine_.AddHook(FrameHook::Render, Write("render")));

    // The result is the number of frames run, with the quitting frame included, out of the 10
    // allowed.
    EXPECT_EQ(engine_.RunFrames(10), 3);
    EXPECT_EQ(Lines().size(), 3u);  // the quitting frame was drawn
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(completed);
    // Once the quit is finished, another request changes nothing. RunUntilQuit has to return at
    // once, and OnQuit must not be raised a second time.
    engine_.Quit();
    engine_.RunUntilQuit();
    EXPECT_FALSE(engine_.RunFrame());
    EXPECT_EQ(quits, 1);
}

TEST_F(EngineTest, ATerminationSignalQuitsThroughTheNormalPathAtTheNextFrame) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Each signal gets its own engine, since one that has quit runs no more frames.
        Engine engine(QuarterSecondFrames(), log_);
        // Must come before the raise: the default action of these three signals would end the test
        // process.
        engine.InstallTerminationSignals();
        int quits = 0;
        auto subscription = engine.Events()->OnQuit().Subscribe([&quits] { ++quits; });
        engine.RunFrames(2);
        // raise() returns only after the handler has run on this thread, so the next check really
        // looks at the time between the signal and the following frame.
        std::raise(signal);
        EXPECT_EQ(quits, 0) << "the handler only records the signal";
        // The frame that notices the signal is still completed and counted, then the loop stops.
        EXPECT_EQ(engine.RunFrames(10), 1) << signal;
        EXPECT_EQ(quits, 1) << signal;
        // The log is shared by all three engines and keeps earlier lines, so the signal's name in
        // the text is what ties the match to this round.
        EXPECT_TRUE(log_->Contains("Quitting on " + TerminationSignals::Name(signal) + ": the game saves and ends.",
                                   LogLevel::Information));
        EXPECT_EQ(engine.QuitSignal(), TerminationSignals::Name(signal));
    }
}

TEST(TerminationSignalsTest, TheQuitNamesItsSignal) {
    EXPECT_EQ(TerminationSignals::Name(SIGHUP), "SIGHUP");
    EXPECT_EQ(TerminationSignals::Name(SIGTERM), "SIGTERM");
    EXPECT_EQ(TerminationSignals::Name(SIGINT), "SIGINT");
}

TEST_F(EngineTest, AFailedQuitKeepsItsFirstReason) {
    // Empty until a failure is given, so a caller can tell a failed quit from an ordinary one.
    EXPECT_FALSE(engine_.Failure());
    engine_.QuitWithFailure("the layout is broken");
    engine_.QuitWithFailure("a later failure");
    EXPECT_TRUE(engine_.IsQuitRequested());
    EXPECT_EQ(engine_.Failure(), "the layout is broken");
}

// Every callback the loop runs is behind a boundary: the error is logged and reported, the other
// callbacks of that phase still run, and the next frame comes.
TEST_F(EngineTest, AnExceptionInACallbackIsLoggedAndTheGameGoesOn) {
    std::vector<std::string> reported;
    // Receives the place of each caught exception, so the size of this list can be checked against
    // the number of throws.
    engine_.SetCrashReportHook(
        [&reported](const std::string& where, std::exception_ptr) { reported.push_back(where); });
    auto boom = [] { throw std::runtime_error("boom"); };
    auto context = di::Context::CreateRoot("Project");
    class FailingTick : public di::ITickable {
    public:
        void Tick() override { throw std::runtime_error("boom"); }
    };
    context->BindInstance(journal_);
    // Bound ahead of Ticked, so the "tick" lines show that a throwing object does not take the
    // context's other objects with it.
    context->Bind<FailingTick>().AsSingle();
    context->Bind<Ticked>().AsSingle();
    context->Start();
    Keep(engine_.AddContext(context));

    // The throwing callback is subscribed before the writing one. With the order reversed, the
    // "update" line would prove nothing about the boundary.
    Keep(engine_.Frames()->OnUpdate().Subscribe(boom));
    Keep(engine_.Frames()->OnUpdate().Subscribe(Write("update")));
    Keep(engine_.Frames()->OnLateUpdate().Subscribe(boom));
    Keep(engine_.Scheduler()->Schedule(0s, boom));
    Keep(engine_.Scheduler()->Schedule(0s, Write("timer")));
    engine_.Tweens()->Value<float>(0.0f, 1.0f, 1.0f, [](float) {})->OnStart(boom);
    engine_.MainThread()->Post(boom);
    engine_.MainThread()->Post(Write("posted"));
    Keep(engine_.AddHook(FrameHook::Render, boom));
    Keep(engine_.Events()->OnPauseChanged().Subscribe(boom));
    Keep(engine_.Events()->OnPauseChanged().Subscribe(Write("pause")));
    engine_.SetPaused(true);
    // Resumed before the first frame, as a paused clock would hold back the tween that is meant to
    // throw.
    engine_.SetPaused(false);

    EXPECT_EQ(engine_.RunFrames(2), 2);
    // The second frame has neither "posted" nor "timer": one-shot work is used up even when it
    // throws, while per-frame callbacks run, and throw, again.
    EXPECT_THAT(Lines(), ElementsAre("pause", "pause", "posted", "fixed tick", "update", "tick", "timer",
                                     "late tick", "fixed tick", "update", "tick", "late tick"));
    for (const char* where : {"application pause", "posted action", "update", "tick of context 'Project'",
                              "timer", "late update", "render"}) {
        EXPECT_TRUE(log_->Contains(std::string("Exception in ") + where + ": boom", LogLevel::Error))
            << where;
    }
    // Checked apart from the others and only by its beginning, so the test does not fix what
    // follows the word "tween".
    EXPECT_TRUE(log_->Contains("Exception in tween", LogLevel::Error));
    // Two pause changes, one post, one timer and one tween start; update, tick, late update
    // and render in both frames.
    EXPECT_EQ(reported.size(), 2u + 1u + 1u + 1u + 2u * 4u);
    context->End();
}

TEST_F(EngineTest, PostedActionsRunOnALaterFrameInOrder) {
    // This action posts another while the queue is being worked through. The new one has to wait
    // for the next frame, otherwise an action that posts itself again would keep a frame from
    // ending.
    engine_.MainThread()->Post([this] {
        journal_->push_back("first");
        engine_.MainThread()->Post(Write("posted by an action"));
    });
    engine_.MainThread()->Post(Write("second"));
    std::thread worker([this] { engine_.MainThread()->Post(Write("from a worker")); });
    // Joining first makes the worker's post the third in the queue for certain, and lets the
    // journal be read without a race.
    worker.join();
    EXPECT_TRUE(Lines().empty());

    bool posted = false;
    Keep(engine_.AddHook(FrameHook::EventPump, [this, &posted] {
        // exchange() returns the old flag, so the hook posts in the first frame only.
        if (!std::exchange(posted, true)) {
            engine_.MainThread()->Post(Write("posted by the event pump"));
        }
    }));

    engine_.RunFrame();
    // The pump's post is missing although that phase comes before the posted actions: what runs in
    // a frame was already queued before its event pump.
    EXPECT_THAT(Lines(), ElementsAre("first", "second", "from a worker"));
    engine_.RunFrame();
    // The pump posted before "first" ran and queued its own follow-up, so its line comes first in
    // the second frame.
    EXPECT_THAT(Lines(), ElementsAre("first", "second", "from a worker", "posted by the event pump",
                                     "posted by an action"));
    EXPECT_THROW(engine_.MainThread()->Post(nullptr), core::ArgumentNullError);
}

}  // namespace
}  // namespace corvalla::platform::engine
