#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/rx/Observable.h"

namespace corvalla::platform::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// A scene's context object: ticks and ends with its scene.
class SceneService : public di::ITickable, public di::IDisposable {
public:
    using Dependencies = di::Deps<Journal, di::Arg<std::string>>;
    SceneService(std::shared_ptr<Journal> journal, std::string scene)
        : journal_(std::move(journal)), scene_(std::move(scene)) {}
    void Tick() override { ++ticks; }
    void Dispose() override { journal_->push_back("context ends " + scene_); }
    int ticks = 0;

private:
    std::shared_ptr<Journal> journal_;
    std::string scene_;
};

// A view on a scene object.
class View : public Component {
public:
    View(std::shared_ptr<Journal> journal, std::string scene)
        : journal_(std::move(journal)), scene_(std::move(scene)) {}

protected:
    void OnDestroy() override { journal_->push_back("objects destroyed " + scene_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string scene_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        project_->BindInstance(journal_);
        project_->Start();
        for (auto [index, name] :
             {std::pair{0, "Init"}, {1, "LoadingScreen"}, {2, "Savegame"}, {3, "Game"}}) {
            Register(index, name);
        }
    }
    ~SceneManagerTest() override {
        engine_.Shutdown();
        project_->End();
    }

    void Register(int index, const std::string& name) {
        engine_.Scenes()->Register(
            index, SceneDefinition{name,
                                   [this, name](LoadedScene& scene) {
                                       Write("build " + name);
                                       auto context = project_->CreateChild(name);
                                       context->Bind<SceneService>().AsSingle().WithArguments(name);
                                       scene.SetContext(context);
                                       scene.Objects().CreateObject("Root")->AddComponent<View>(journal_,
                                                                                                name);
                                   },
                                   [this, name](LoadedScene&) { Write("teardown " + name); }});
    }

    void Write(const std::string& line) {
        journal_->push_back(line + " @" + std::to_string(engine_.Frames()->FrameCount() + 1));
    }

    // Records the outcome of a scene operation, with the frame it arrived in.
    rx::DisposablePtr Watch(const rx::Observable<rx::Unit>& operation, const std::string& name) {
        return operation.Subscribe([this, name] { Write(name + " emits"); },
                                   [this, name](std::exception_ptr error) {
                                       try {
                                           std::rethrow_exception(error);
                                       } catch (const std::exception& e) {
                                           Write(name + " fails: " + e.what());
                                       }
                                   },
                                   [this, name] { Write(name + " completes"); });
    }

    std::shared_ptr<MemoryLogSink> log_ = std::make_shared<MemoryLogSink>();
    std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
    std::shared_ptr<di::Context> project_ = di::Context::CreateRoot("Project");
    Engine engine_{EngineSettings{}, log_};
};

TEST_F(SceneManagerTest, TheStartUpChainRunsStrictlyInOrderOneStepPerFrame) {
    auto& scenes = *engine_.Scenes();
    auto init = Watch(scenes.LoadScene(0), "load Init");
    engine_.RunFrame();
    journal_->clear();

    auto chain = Watch(rx::Concat(std::vector{scenes.LoadScene(1), scenes.LoadScene(2), scenes.LoadScene(3),
                                              scenes.UnloadScene(0), scenes.UnloadScene(1)}),
                       "step");
    EXPECT_THAT(*journal_, IsEmpty()) << "nothing runs inside Subscribe";
    engine_.RunFrames(6);

    EXPECT_THAT(*journal_,
                ElementsAre("build LoadingScreen @2", "step emits @2", "build Savegame @3", "step emits @3",
                            "build Game @4", "step emits @4", "teardown Init @5", "context ends Init",
                            "objects destroyed Init", "step emits @5", "teardown LoadingScreen @6",
                            "context ends LoadingScreen", "objects destroyed LoadingScreen", "step emits @6",
                            "step completes @6"));
    EXPECT_THAT(scenes.LoadedScenes(), ElementsAre(2, 3));
    // A loaded scene's context is ticked every frame from the frame it was built in.
    EXPECT_EQ(scenes.Find(3)->Context()->Resolve<SceneService>()->ticks, 4);
}

TEST_F(SceneManagerTest, AFailedOperationIsDeliveredThroughTheStreamAndLogged) {
    engine_.Scenes()->Register(
        7, SceneDefinition{"Broken", [this](LoadedScene& scene) {
                               auto context = project_->CreateChild("Broken");
                               context->Bind<SceneService>().AsSingle().WithArguments(std::string("Broken"));
                               scene.SetContext(context);
                               context->Start();
                               throw std::runtime_error("missing template");
                           }});
    auto loaded = Watch(engine_.Scenes()->LoadScene(2), "load Savegame");
    engine_.RunFrame();
    journal_->clear();

    struct Case {
        rx::Observable<rx::Unit> operation;
        std::string outcome;
        std::string logged;
    };
    auto& scenes = *engine_.Scenes();
    const std::vector<Case> cases = {
        {scenes.LoadScene(5), "fails: Cannot load scene 5: no scene is registered under this build index",
         "Cannot load scene 5"},
        {scenes.LoadScene(2), "fails: Cannot load scene 2 (Savegame): it is already loaded",
         "already loaded"},
        {scenes.UnloadScene(3), "fails: Cannot unload scene 3 (Game): it is not loaded", "it is not loaded"},
        {scenes.LoadScene(7), "fails: missing template",
         "Exception in loading scene 7 (Broken): missing template"},
    };
    for (const Case& c : cases) {
        journal_->clear();
        auto subscription = Watch(c.operation, "operation");
        EXPECT_NO_THROW(engine_.RunFrame());
        EXPECT_THAT(*journal_, ::testing::Contains(::testing::HasSubstr(c.outcome))) << c.outcome;
        EXPECT_TRUE(log_->Contains(c.logged, LogLevel::Error)) << c.logged;
    }
    // The broken scene was taken down again; the loaded one is untouched.
    EXPECT_THAT(*journal_,
                ElementsAre("context ends Broken", ::testing::HasSubstr("fails: missing template")));
    EXPECT_THAT(scenes.LoadedScenes(), ElementsAre(2));
}

TEST_F(SceneManagerTest, DisposingBeforeTheFrameCancelsTheOperation) {
    auto subscription = Watch(engine_.Scenes()->LoadScene(3), "load Game");
    subscription->Dispose();
    engine_.RunFrames(2);
    EXPECT_THAT(*journal_, IsEmpty());
    EXPECT_FALSE(engine_.Scenes()->IsLoaded(3));
}

}  // namespace
}  // namespace corvalla::platform::engine
