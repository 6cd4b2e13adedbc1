/*
 * Builds the whole game inside a test process and drives it by hand, frame by frame. The
 * constructor fills a ProjectEnvironment with the engine, files, UI and art, wraps the game
 * scene's installer list as the options ask, and hands both to a CompositionRoot. Start then sets
 * the scene chain going, but scenes load only while frames run, so RunUntilLoaded comes before
 * SceneContext is of use. Clicks and quitting each run one frame of their own. The scheduler is
 * the one clock, shared by the engine and WallNow, and the environment shares its engine, UI and
 * log with the harness, so tests see the game's own objects.
 */
#include "app/GameHarness.h"

#include <iostream>
#include <utility>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiInputBridge.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/persistence/ITutorialCollectionPersistence.h"

namespace corvalla::app::testing {

namespace engine = platform::engine;

namespace {

// Marks every tutorial completed; bound first in the game scene, so its start hook runs before
// the tutorials' own.
class CompleteTutorials final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<presentation::tutorials::persistence::ITutorialCollectionPersistence>;
    explicit CompleteTutorials(
        std::shared_ptr<presentation::tutorials::persistence::ITutorialCollectionPersistence> tutorials)
        : tutorials_(std::move(tutorials)) {}

    // Goes through the enum's values rather than a fixed list, so a tutorial type added later is
    // completed too. The states are set on the persistence items themselves, which must therefore
    // exist by the time this runs.
    void Initialize() override {
        using presentation::tutorials::TutorialType;
        for (const TutorialType type : foundation::extensions::EnumHelper<TutorialType>::Iterator()) {
            tutorials_->Item(type)->State().SetValue(presentation::tutorials::TutorialState::Completed);
        }
    }

private:
    std::shared_ptr<presentation::tutorials::persistence::ITutorialCollectionPersistence> tutorials_;
};

// Wraps the single binding as an installer, the form in which a scene's list takes its bindings.
class CompleteTutorialsInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        // No other class asks for CompleteTutorials, so it has to be NonLazy: a lazy binding would
        // leave it unbuilt and the tutorials would play.
        context.BindInterfacesTo<CompleteTutorials>().AsSingle().NonLazy();
    }
};

}  // namespace

// Members are initialised in the order the header declares them: the scheduler reads the wall
// clock from options, and the engine takes the scheduler. Moving those declarations would read
// members that are not yet built.
GameHarness::GameHarness(HarnessOptions harnessOptions)
    : options(std::move(harnessOptions)),
      scheduler(std::make_shared<platform::rx::ManualScheduler>(options.wallClock.ToTimePoint())),
      engine(std::make_shared<engine::Engine>(engine::EngineSettings{},
                                              std::make_shared<engine::NullLogSink>(), scheduler)) {
    if (options.drawnFrames) {
        // Changes the harness's own copy of the options, so the later checks of loadingScreen also
        // cover drawn frames.
        options.loadingScreen = true;
        // Replaces the null renderer and its texture cache before anything is loaded. Atlases
        // loaded through the earlier cache would belong to a renderer that draws nothing.
        renderer = platform::render::Renderer::CreateHeadless(540, 960);
        textures = std::make_shared<platform::render::TextureCache>(renderer);
    }
    ProjectEnvironment environment;
    environment.engine = engine;
    // Both directory arguments are the test's own directory, so a second harness given the same
    // one finds the first one's files.
    environment.directories = std::make_shared<engine::AppDirectories>(options.directory, options.directory);
    environment.preferenceStore = std::make_shared<engine::PreferenceStore>(
        environment.directories->PreferencesFile(), std::make_shared<engine::NullLogSink>());
    environment.reachability = std::make_shared<engine::ReachabilityProbe>();
    // Pins the network as unreachable, so a run does not depend on the machine's connection.
    environment.reachability->Force(engine::NetworkReachability::NotReachable);
    auto fonts = std::make_shared<platform::render::text::FontLibrary>();
    environment.ui = options.drawnFrames
                         ? std::make_shared<platform::ui::UiSystem>(
                               std::make_shared<platform::render::text::TextRenderer>(renderer, fonts))
                         : std::make_shared<platform::ui::UiSystem>();
    // The UI at its reference size, taking the engine's input each frame as the window's does.
    environment.ui->SetScreenSize(options.drawnFrames ? platform::core::Vector2{540.0f, 960.0f}
                                                      : platform::core::Vector2{1080.0f, 1920.0f});
    ui = environment.ui;
    // The hook's lambda owns the bridge, which lives as long as the hook does. Input is pumped
    // within the frame, which is why a click made in the event pump can reach the UI in that same
    // frame.
    uiInputHook = engine->AddHook(
        engine::FrameHook::Input,
        [bridge = std::make_shared<platform::ui::UiInputBridge>(engine->Input(), ui)] { bridge->Pump(); });
    environment.projectObjects = std::make_shared<engine::Scene>("Project");
    environment.logSink = log;
    environment.notificationCenter = notifications;
    environment.dataDirectory = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data";
    environment.isDebugBuild = options.debugBuild;
    environment.consentPanel = options.consentPanel;
    environment.urlOpener = options.urlOpener;
    environment.secretsFile = options.secretsFile;
    // One registry of the world's art and, where asked, the UI's, as the game has it.
    auto atlases = std::make_shared<platform::render::SpriteAtlasRegistry>();
    if (options.uiArt || options.loadingScreen) {
        atlases->Add(platform::render::SpriteAtlasLoader::Load(
            *textures, (environment.dataDirectory / "art" / "ui" / "Ui.atlas.json").string()));
    }
    if (options.drawnFrames) {
        atlases->Add(platform::render::SpriteAtlasLoader::Load(
            *textures, (environment.dataDirectory / "art" / "ui" / "InLineSpriteSheet.atlas.json").string()));
    }
    world = WorldDrawing::Load(*textures, environment.dataDirectory, renderer->Width(), renderer->Height(),
                               atlases);
    world.renderer->SetRecording(true);
    environment.world = world;
    // Without these two fields the environment carries no text layout, and the clock and stars of
    // the HUD are then headless objects instead of drawn views.
    if (options.loadingScreen) {
        environment.uiAtlases = atlases;
        environment.textLayouter = std::make_shared<platform::render::text::TextLayouter>(fonts, atlases);
    }

    auto assets = CompositionRoot::Assets::Load(environment);
    // The three changes to the game scene's list build on each other in this order: replace,
    // append, put in front. With a list of A and B and an extra C, the scene gets the tutorial
    // completer, A, B, C.
    if (options.gameDataAssets) {
        assets.scenes.game = options.gameDataAssets;
    }
    if (options.extraGameDataAssets) {
        // The capture copies the current function before the assignment replaces it. Calling
        // assets.scenes.game from inside the lambda instead would call the lambda itself without
        // end.
        assets.scenes.game = [shipped = assets.scenes.game,
                              extra = options.extraGameDataAssets](engine::LoadedScene& scene) {
            auto installers = shipped(scene);
            for (auto& installer : extra()) {
                installers.push_back(std::move(installer));
            }
            return installers;
        };
    }
    if (!options.playTutorials) {
        assets.scenes.game = [shipped = assets.scenes.game](engine::LoadedScene& scene) {
            auto installers = shipped(scene);
            // Inserted after the other wrappers have run, so it stays in front even when a test
            // replaces or extends the list.
            installers.insert(installers.begin(), std::make_shared<CompleteTutorialsInstaller>());
            return installers;
        };
    }
    // The environment is moved away here, so whatever the harness needs later, such as ui and
    // world, is kept in its own members first.
    root = std::make_unique<CompositionRoot>(std::move(environment), std::move(assets));
}

// Shuts the game down while the engine, UI and renderer members still exist, and only then stops
// feeding input to the UI.
GameHarness::~GameHarness() {
    root->Shutdown();
    uiInputHook->Dispose();
}

void GameHarness::Click(platform::core::Vector2 screenPosition) {
    // The hook lasts for one frame. Left in place, it would click again in each frame that
    // follows.
    auto feed = engine->AddHook(engine::FrameHook::EventPump,
                                [input = engine->Input(), screenPosition] { input->Click(screenPosition); });
    engine->RunFrame();
    feed->Dispose();
}

// Aims at the centre of the element's rectangle, mapped from canvas to screen: x 100 and width 50
// give canvas x 125. Only the position is sent, so something lying over the element can take the
// click instead. An element with no root canvas, or whose canvas has no screen mapping, throws.
void GameHarness::Click(const platform::ui::UiElement& element) {
    auto rect = element.CanvasRect();
    const auto* canvas = element.RootCanvas();
    auto toScreen = canvas != nullptr ? canvas->CanvasToScreen() : std::nullopt;
    if (!toScreen) {
        throw platform::core::InvalidOperationError("element " + element.Name() + " is on no screen");
    }
    Click(toScreen->Apply(platform::core::Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f}));
}

void GameHarness::Start() {
    root->Start();
}

// Checks after each frame, so at least one frame runs even if the scenes are already loaded, and a
// maxFrames of zero gives false. The ids must match in order as well, and no load may be pending.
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

// Gives null while the scene is not loaded, so wait for RunUntilLoaded before resolving from the
// result.
std::shared_ptr<platform::di::Context> GameHarness::SceneContext(
    shell::services::scenes::SceneIndex scene) const {
    auto loaded = engine->Scenes()->Find(static_cast<int>(scene));
    return loaded ? loaded->Context() : nullptr;
}

bool GameHarness::SaveScreenshot(const std::filesystem::path& file) {
    renderer->BeginFrame();
    // The world goes first so that the UI lies over it, and the file is written once the frame has
    // ended.
    world.Draw(*renderer);
    ui->Draw(*renderer);
    renderer->EndFrame();
    return renderer->SaveScreenshot(file.string());
}

void GameHarness::DrawWorld() {
    renderer->BeginFrame();
    world.Draw(*renderer);
    renderer->EndFrame();
}

// Reads the manual scheduler, so the result follows the test's clock and not the machine's.
platform::time::DateTime GameHarness::WallNow() const {
    return platform::time::DateTime::FromTimePoint(scheduler->Now());
}

}  // namespace corvalla::app::testing
