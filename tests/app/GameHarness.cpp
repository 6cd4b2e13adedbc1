#include "app/GameHarness.h"

#include <iostream>
#include <utility>

#include "platform/engine/AppDirectories.h"
#include "platform/engine/Scene.h"
#include "platform/rx/Disposable.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::app::testing {

namespace engine = platform::engine;

GameHarness::GameHarness(HarnessOptions harnessOptions)
    : options(std::move(harnessOptions)),
      scheduler(std::make_shared<platform::rx::ManualScheduler>(options.wallClock.ToTimePoint())),
      engine(std::make_shared<engine::Engine>(engine::EngineSettings{},
                                              std::make_shared<engine::NullLogSink>(), scheduler)) {
    ProjectEnvironment environment;
    environment.engine = engine;
    environment.directories = std::make_shared<engine::AppDirectories>(options.directory, options.directory);
    environment.preferenceStore = std::make_shared<engine::PreferenceStore>(
        environment.directories->PreferencesFile(), std::make_shared<engine::NullLogSink>());
    environment.reachability = std::make_shared<engine::ReachabilityProbe>();
    environment.reachability->Force(engine::NetworkReachability::NotReachable);
    ui->SetScreenSize({1080.0f, 1920.0f});
    environment.ui = ui;
    uiInput = std::make_shared<platform::ui::UiInputBridge>(engine->Input(), ui);
    auto pump = engine->AddHook(engine::FrameHook::EventPump, [this] {
        auto writes = std::exchange(pendingInput_, {});
        for (const auto& write : writes) {
            write(*engine->Input());
        }
    });
    auto bridge = engine->AddHook(engine::FrameHook::Input, [this] { uiInput->Pump(); });
    inputHooks_ = platform::rx::Disposable::Create([pump, bridge] {
        pump->Dispose();
        bridge->Dispose();
    });
    environment.projectObjects = std::make_shared<engine::Scene>("Project");
    environment.logSink = log;
    environment.notificationCenter = notifications;
    environment.dataDirectory = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data";
    environment.isDebugBuild = options.debugBuild;
    environment.consentPanel = options.consentPanel;
    environment.urlOpener = options.urlOpener;
    environment.secretsFile = options.secretsFile;

    auto assets = CompositionRoot::Assets::Load(environment);
    if (options.gameDataAssets) {
        assets.scenes.game = options.gameDataAssets;
    }
    if (options.extraGameDataAssets) {
        assets.scenes.game = [shipped = assets.scenes.game,
                              extra = options.extraGameDataAssets](engine::LoadedScene& scene) {
            auto installers = shipped(scene);
            for (auto& installer : extra()) {
                installers.push_back(std::move(installer));
            }
            return installers;
        };
    }
    root = std::make_unique<CompositionRoot>(std::move(environment), std::move(assets));
}

GameHarness::~GameHarness() {
    root->Shutdown();
    inputHooks_->Dispose();
}

void GameHarness::ClickAt(platform::core::Vector2 screenPoint) {
    pendingInput_.push_back([screenPoint](engine::Input& input) {
        input.MoveMouse(screenPoint);
        input.PressMouseButton(engine::MouseButton::Left);
    });
    engine->RunFrame();
    pendingInput_.push_back([](engine::Input& input) { input.ReleaseMouseButton(engine::MouseButton::Left); });
    engine->RunFrame();
}

void GameHarness::Click(const platform::ui::UiElement& element) {
    const auto rect = element.ScreenRect();
    ClickAt({rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
}

void GameHarness::Start() {
    root->Start();
}

bool GameHarness::RunUntilLoaded(const std::vector<int>& scenes, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        engine->RunFrame();
        if (engine->Scenes()->LoadedScenes() == scenes && engine->Scenes()->PendingCount() == 0) {
            return true;
        }
    }
    // What went wrong is in the game's log; show it next to the failing assertion.
    for (const auto& error : log->errors) {
        std::cerr << "game log error: " << error << "\n";
    }
    return false;
}

void GameHarness::Quit() {
    engine->Quit();
    engine->RunFrame();
}

std::shared_ptr<platform::di::Context> GameHarness::SceneContext(
    shell::services::scenes::SceneIndex scene) const {
    auto loaded = engine->Scenes()->Find(static_cast<int>(scene));
    return loaded ? loaded->Context() : nullptr;
}

platform::time::DateTime GameHarness::WallNow() const {
    return platform::time::DateTime::FromTimePoint(scheduler->Now());
}

}  // namespace corvalla::app::testing
