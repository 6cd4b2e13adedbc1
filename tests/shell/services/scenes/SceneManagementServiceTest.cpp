/*
 * Runs the start-up and reload chains of SceneManagementService against a SceneManager whose four
 * scenes record their loads and unloads. A chain moves one step per frame, so the tests start it,
 * advance with Frames and compare steps_ with the expected order. Start-up has five steps and ends
 * with Savegame and Game loaded; a reload has six, loads LoadingScreen first and unloads it last.
 * A failing step ends its chain with a log line and leaves the scenes as they were at that point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/events/RecordingLogger.h"
#include "foundation/lifetime/Disposer.h"
#include "platform/engine/ContextTicker.h"
#include "platform/engine/ErrorBoundary.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/SceneManager.h"
#include "shell/services/scenes/SceneManagementService.h"

namespace corvalla::shell::services::scenes {
namespace {

using foundation::logging::LogLevel;
using platform::rx::Unit;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The scene layer of the engine with four recording scenes; Frame() runs one frame's scene phase.
class SceneChainTest : public ::testing::Test {
protected:
    SceneChainTest() {
        for (const char* name : {"Init", "LoadingScreen", "Savegame", "Game"}) {
            // Indices follow the order of the names: Init 0, LoadingScreen 1, Savegame 2 and Game
            // 3. LoadedScenes reports these numbers.
            const int index = static_cast<int>(definitions_.size());
            definitions_.push_back(name);
            scenes_->Register(index, {name,
                                      [this, name](platform::engine::LoadedScene&) {
                                          // The check comes before the recording, so a failed load
                                          // leaves no entry in steps_.
                                          if (failingLoad_ == name) {
                                              throw std::runtime_error(std::string(name) + " is broken");
                                          }
                                          steps_.push_back(std::string("load ") + name);
                                      },
                                      [this, name](platform::engine::LoadedScene&) {
                                          steps_.push_back(std::string("unload ") + name);
                                      }});
        }
        // Init has to be loaded before start-up, since that chain unloads it as its fourth step.
        // The record is then cleared, so tests see just the steps of the chain.
        scenes_->LoadScene(0).Subscribe([](const Unit&) {});
        Frames(1);
        steps_.clear();
    }

    // Ends the service's scope while the scenes, the logger and the step list still exist.
    ~SceneChainTest() override { bag_->Dispose(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scenes_->BeginFrame();
            scenes_->RunDue();
        }
    }

    // The start-up chain run to its end.
    void StartUp() {
        service_.InitializeGame().Subscribe([](const Unit&) {});
        Frames(6);
        steps_.clear();
    }

    std::vector<std::string> Errors() const { return logger_->Texts(LogLevel::Error); }

    // First, so the scenes unloaded at the end can still record.
    std::vector<std::string> definitions_;
    std::vector<std::string> steps_;
    std::string failingLoad_;

    std::shared_ptr<platform::engine::ErrorBoundary> errors_ =
        std::make_shared<platform::engine::ErrorBoundary>(std::make_shared<platform::engine::NullLogSink>());
    std::shared_ptr<platform::engine::SceneManager> scenes_ =
        std::make_shared<platform::engine::SceneManager>(
            errors_, std::make_shared<platform::engine::ContextTicker>(errors_));
    std::shared_ptr<foundation::testing::RecordingLogger> logger_ =
        std::make_shared<foundation::testing::RecordingLogger>();
    std::shared_ptr<foundation::lifetime::Disposer> bag_ = std::make_shared<foundation::lifetime::Disposer>(
        logger_, foundation::lifetime::DisposerType::Project, "");
    SceneManagementService service_{scenes_, logger_, bag_};
};

TEST_F(SceneChainTest, StartUpChainRunsOneStepPerFrameAndEmitsOnceAtTheEnd) {
    int values = 0;
    bool completed = false;
    // Calling InitializeGame just builds the chain; subscribing is what starts it.
    auto chain = service_.InitializeGame();
    Frames(1);
    EXPECT_TRUE(steps_.empty()) << "nothing loads before the chain is subscribed";

    chain.Subscribe([&](const Unit&) { ++values; }, [&] { completed = true; });
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        EXPECT_EQ(steps_.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_THAT(steps_, ElementsAre("load LoadingScreen", "load Savegame", "load Game", "unload Init",
                                    "unload LoadingScreen"));
    EXPECT_EQ(values, 1);
    EXPECT_TRUE(completed);
    EXPECT_THAT(scenes_->LoadedScenes(), ElementsAre(2, 3));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SceneChainTest, ReloadTakesTheGameDownBeforeTheSavegameAndBringsItBackAfter) {
    StartUp();
    service_.ReloadSavegame();
    EXPECT_TRUE(service_.IsReloading());
    Frames(6);
    EXPECT_THAT(steps_, ElementsAre("load LoadingScreen", "unload Game", "unload Savegame", "load Savegame",
                                    "load Game", "unload LoadingScreen"));
    EXPECT_FALSE(service_.IsReloading());
    EXPECT_THAT(scenes_->LoadedScenes(), ElementsAre(2, 3));
}

TEST_F(SceneChainTest, AReloadRequestedWhileOneRunsIsIgnoredWithALogLine) {
    StartUp();
    service_.ReloadSavegame();
    Frames(2);
    service_.ReloadSavegame();
    // Four steps of the first chain are left after two frames. Ten frames leave room for those and
    // for the six of a second chain, so a request that was queued instead of dropped would show.
    Frames(10);
    EXPECT_EQ(steps_.size(), 6u) << "only the first chain ran";
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("reload was requested while the previous one still runs")));

    steps_.clear();
    service_.ReloadSavegame();
    Frames(6);
    EXPECT_EQ(steps_.size(), 6u) << "a reload after the first one ended runs again";
}

TEST_F(SceneChainTest, AFailingStepIsLoggedAndEndsItsChain) {
    failingLoad_ = "Game";
    bool failed = false;
    service_.InitializeGame().Subscribe([](const Unit&) {}, [&](std::exception_ptr) { failed = true; });
    Frames(8);
    EXPECT_TRUE(failed);
    // Init, LoadingScreen and Savegame stay loaded: both unload steps come after the load of Game,
    // and the chain does not undo the steps it has done.
    EXPECT_THAT(scenes_->LoadedScenes(), ElementsAre(0, 1, 2)) << "the steps after the failing one never ran";
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("start-up scene chain stopped: loading Game failed"),
                                            HasSubstr("Game is broken"))));
}

TEST_F(SceneChainTest, ProgressFollowsTheStepsOfEachChainAndStopsAtAFailingOne) {
    std::vector<double> seen;
    auto subscription = service_.ChainProgress().Subscribe([&](double value) { seen.push_back(value); });
    StartUp();
    // One value follows each finished step after the opening 0. The exact comparison suits a value
    // divided as 3 / 5; adding 0.2 three times would give 0.6000000000000001 and fail.
    EXPECT_THAT(seen, ElementsAre(0.0, 0.2, 0.4, 0.6, 0.8, 1.0));

    seen.clear();
    failingLoad_ = "Game";
    service_.ReloadSavegame();
    Frames(8);
    ASSERT_EQ(seen.size(), 5u) << "from 0, through the four steps before the failing one";
    EXPECT_DOUBLE_EQ(seen.front(), 0.0);
    // Four of the six steps succeed before the load of Game, so the last value is 4/6 and 1.0 is
    // not reached.
    EXPECT_DOUBLE_EQ(seen.back(), 4.0 / 6.0);
    // The callback writes to the local list, and the service lives longer than this test body.
    subscription->Dispose();
}

TEST_F(SceneChainTest, AFailedReloadCanBeRequestedAgain) {
    StartUp();
    failingLoad_ = "Savegame";
    service_.ReloadSavegame();
    Frames(8);
    EXPECT_FALSE(service_.IsReloading());
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("reload scene chain stopped: loading Savegame failed")));

    // With the planned failure switched off, the second error has to come from the chain itself,
    // which meets a scene that is already loaded.
    failingLoad_.clear();
    steps_.clear();
    service_.ReloadSavegame();
    Frames(6);
    // The LoadingScreen is still up from the failed chain, so this one stops at its first step.
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_FALSE(service_.IsReloading());
}

}  // namespace
}  // namespace corvalla::shell::services::scenes
