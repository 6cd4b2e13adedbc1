/*
 * Runs a real engine without a display and checks that the dispatcher turns its pause, frame and
 * quit signals into streams. Subscriptions append names to one shared log, so the order of the
 * entries is what the tests compare. The handles stay in a list for the length of the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/EngineEventDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryLogSink.h"

namespace corvalla::foundation::events {
namespace {

using platform::rx::DisposablePtr;
using ::testing::ElementsAre;

class EngineEventDispatcherTest : public ::testing::Test {
protected:
    void Record(const platform::rx::Observable<platform::rx::Unit>& stream, const std::string& name) {
        keep.push_back(stream.Subscribe([this, name] { log.push_back(name); }));
    }

    // Member order matters: the dispatcher is built from the engine, so the engine comes first.
    // Destruction runs backwards, so the subscription handles go before the log and the
    // dispatcher.
    platform::engine::Engine engine{platform::engine::EngineSettings{},
                                    std::make_shared<platform::engine::MemoryLogSink>()};
    EngineEventDispatcher dispatcher{engine.Events(), engine.Frames(), engine.MainThread()};
    std::vector<std::string> log;
    std::vector<DisposablePtr> keep;
};

TEST_F(EngineEventDispatcherTest, APauseAndAResumeReachEveryPauseStream) {
    keep.push_back(dispatcher.OnPauseChanged().Subscribe(
        [this](bool paused) { log.push_back(paused ? "changed: paused" : "changed: resumed"); }));
    Record(dispatcher.OnPauseEnter(), "enter 1");
    Record(dispatcher.OnPauseEnter(), "enter 2");  // a second stream, asked for separately
    Record(dispatcher.OnPauseLeave(), "leave");

    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_THAT(log, ElementsAre("changed: paused", "enter 1", "enter 2", "changed: resumed", "leave"));
}

TEST_F(EngineEventDispatcherTest, FrameStreamsPostsAndTheQuitFollowTheFrameLoop) {
    platform::engine::EngineSettings settings;
    settings.fixedStepSeconds = settings.headlessDeltaSeconds;  // one fixed step per frame
    platform::engine::Engine stepped(settings, std::make_shared<platform::engine::MemoryLogSink>());
    EngineEventDispatcher frames(stepped.Events(), stepped.Frames(), stepped.MainThread());
    // Subscribed as late, frame, fixed, yet logged as fixed, frame, late: the order comes from the
    // frame loop and not from the subscriptions.
    Record(frames.EveryLateFrame(), "late");
    Record(frames.EveryFrame(), "frame");
    Record(frames.EveryFixedStep(), "fixed");
    Record(frames.OnQuit(), "quit");
    frames.Post([this] { log.push_back("posted"); });
    // A post is queued even when made from the same thread, and runs at the start of the next
    // frame.
    EXPECT_TRUE(log.empty());

    stepped.RunFrame();
    stepped.Quit();
    // After Quit one more full frame runs and then the quit is signalled. The other two requested
    // frames add nothing to the log.
    stepped.RunFrames(3);
    EXPECT_THAT(log, ElementsAre("posted", "fixed", "frame", "late", "fixed", "frame", "late", "quit"));
}

}  // namespace
}  // namespace corvalla::foundation::events
