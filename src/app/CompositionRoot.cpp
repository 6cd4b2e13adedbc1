/*
 * Composes the game and controls its life from the consent gate to shutdown. Start runs the gate,
 * whose callback reaches RunGame; that builds the project context if needed and asks the engine
 * for the init scene. The other scenes are built by callbacks registered with the engine, which
 * capture this object, so the engine must be shut down before it goes. Contexts nest as project,
 * savegame, game, which is why the savegame scene must be loaded before the game scene. Shutdown
 * undoes the setup, and the destructor calls it too.
 */
#include "app/CompositionRoot.h"

#include <string>
#include <utility>

#include "foundation/logging/ILogger.h"
#include "foundation/logging/LoggerEngineLogSink.h"
#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/StderrLogSink.h"
#include "platform/engine/XdgOpenLauncher.h"
#include "app/ConfigInstaller.h"
#include "app/DataAssetInstaller.h"
#include "app/GameSceneInstaller.h"
#include "app/InitSceneInstaller.h"
#include "app/ProjectInstaller.h"
#include "app/SavegameSceneInstaller.h"
#include "app/TemplateInstaller.h"
#include "shell/services/scenes/ISceneChainProgressProvider.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {

namespace di = platform::di;
namespace engine = platform::engine;
using shell::services::scenes::SceneIndex;

namespace {

// The frame of a game composed without a window: the shipped layout in the default window.
constexpr platform::core::Vector2 kDefaultLayoutSize{10.0f, 18.0f};
constexpr int kDefaultTargetWidth = 540;
constexpr int kDefaultTargetHeight = 960;

}  // namespace

// The last member, the list of further project installers, starts empty; a caller can fill it
// before passing the assets to the constructor.
CompositionRoot::Assets CompositionRoot::Assets::Load(const ProjectEnvironment& environment) {
    const auto& data = environment.dataDirectory;
    return Assets{
        std::make_shared<shell::design::DesignTables>(shell::design::DesignTables::Load(data / "design")),
        ConfigAssets::Load(data / "config"),
        ProjectTemplates::Default(),
        SceneData::Default(data),
        {}};
}

CompositionRoot::CompositionRoot(ProjectEnvironment environment, Assets assets)
    : environment_(std::move(environment)), assets_(std::move(assets)) {
    environment_.RequireAll();
    // The renderer decides for the whole world part: without one, a camera or atlases that were
    // passed in are replaced as well. The check below therefore concerns a caller who brings a
    // renderer but leaves out one of the others.
    if (!environment_.world.renderer) {
        environment_.world =
            WorldDrawing::Empty(kDefaultLayoutSize, kDefaultTargetWidth, kDefaultTargetHeight);
    }
    if (!environment_.world.camera || !environment_.world.atlases) {
        throw platform::core::ArgumentNullError("world");
    }
    if (!assets_.designTables) {
        throw platform::core::ArgumentNullError("designTables");
    }
    if (!assets_.scenes.game) {
        throw platform::core::ArgumentNullError("scenes.game");
    }
    // Build dereferences these without a test, so a null entry is refused here, before any context
    // exists.
    for (const auto& installer : assets_.projectDataAssets) {
        if (!installer) {
            throw platform::core::ArgumentNullError("projectDataAssets");
        }
    }
}

CompositionRoot::~CompositionRoot() {
    Shutdown();
}

void CompositionRoot::Build() {
    if (project_) {
        throw platform::core::InvalidOperationError("The game is already composed");
    }
    project_ = di::Context::CreateRoot("Project");
    ConfigInstaller config(assets_.config);
    DataAssetInstaller dataAssets(assets_.designTables);
    TemplateInstaller templates(environment_.ui, assets_.templates);
    ProjectInstaller projectInstaller(environment_);
    project_->Install(config);
    project_->Install(dataAssets);
    project_->Install(templates);
    for (const auto& installer : assets_.projectDataAssets) {
        project_->Install(*installer);
    }
    project_->Install(projectInstaller);
    project_->Start();

    // The game's logger comes out of the project context, so the engine's log can be routed to it
    // only after that context is installed and started.
    const auto& engine = environment_.engine;
    engine->SetLogSink(std::make_shared<foundation::logging::LoggerEngineLogSink>(
        project_->Resolve<foundation::logging::ILogger>()));
    // The returned handle is kept so that Shutdown can take the context out of the engine again.
    projectTicking_ = engine->AddContext(project_);
    RegisterScenes();
}

void CompositionRoot::Start() {
    // The gate is created once and kept, so its presence marks a game that has been started.
    if (consentGate_) {
        throw platform::core::InvalidOperationError("The game has already started");
    }
    auto opener = environment_.urlOpener;
    if (!opener) {
        opener = std::make_shared<engine::UrlOpener>(std::make_shared<engine::XdgOpenLauncher>(),
                                                     std::make_shared<engine::StderrLogSink>());
    }
    consentGate_ = std::make_unique<outside::consent::GdprConsentView>(
        environment_.preferenceStore, environment_.consentPanel, std::move(opener), [this](bool allowed) {
            // The gate may call back while its own Start is still running. An exception then
            // passes through to the caller of CompositionRoot::Start, so it isn't caught here.
            if (gateStarting_) {
                RunGame(allowed);
                return;
            }
            // The player's accept, inside a frame: a game that cannot start ends the run.
            try {
                RunGame(allowed);
            } catch (const std::exception& error) {
                // No caller of Start is left to receive the error at this point, so the engine is
                // told to quit with an excerpt of the message.
                environment_.engine->QuitWithFailure(platform::core::TextExcerpt::Of(error.what(), 4096));
            }
        });
    // Set only for the duration of the gate's Start and cleared on both ways out; left set, a
    // later accept would let its exceptions escape into the frame.
    gateStarting_ = true;
    try {
        consentGate_->Start();
    } catch (...) {
        gateStarting_ = false;
        throw;
    }
    gateStarting_ = false;
}

void CompositionRoot::RunGame(bool outsideServicesAllowed) {
    if (!project_) {
        // Must come before Build, which hands environment_ to ProjectInstaller.
        environment_.outsideServicesAllowed = outsideServicesAllowed;
        Build();
    }
    initLoad_ = environment_.engine->Scenes()
                    ->LoadScene(static_cast<int>(SceneIndex::Init))
                    .Subscribe([](const platform::rx::Unit&) {}, [](std::exception_ptr) {});
}

void CompositionRoot::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before the work begins, so a second call, such as the destructor's after an explicit
    // Shutdown, returns at once.
    shutDown_ = true;
    consentGate_.reset();  // a panel still waiting goes
    // Comes before the project context ends, because the scene contexts descend from it. The scene
    // teardown callbacks also still use the renderer and loading screen held here.
    environment_.engine->Shutdown();
    // Null when Build was never reached, for example when the player never accepted.
    if (projectTicking_) {
        projectTicking_->Dispose();
    }
    if (project_) {
        // The engine's log must not reach the logger once the project is gone.
        environment_.engine->SetLogSink(nullptr);
        project_->End();
    }
}

void CompositionRoot::RegisterScenes() {
    auto& scenes = *environment_.engine->Scenes();
    scenes.Register(static_cast<int>(SceneIndex::Init),
                    {"Init", [this](engine::LoadedScene& scene) { BuildInitScene(scene); }});
    scenes.Register(static_cast<int>(SceneIndex::LoadingScreen),
                    {"LoadingScreen", [this](engine::LoadedScene&) { ShowLoadingScreen(); },
                     [this](engine::LoadedScene&) { HideLoadingScreen(); }});
    scenes.Register(static_cast<int>(SceneIndex::Savegame),
                    {"Savegame", [this](engine::LoadedScene& scene) { BuildSavegameScene(scene); }});
    scenes.Register(static_cast<int>(SceneIndex::Game),
                    {"Game", [this](engine::LoadedScene& scene) { BuildGameScene(scene); },
                     [this](engine::LoadedScene& scene) {
                         // The renderer lets go of the objects first, then the token made in
                         // BuildGameScene is dropped.
                         environment_.world.renderer->RemoveScene(scene.Objects());
                         gameSceneDrawn_.reset();
                     }});
}

std::shared_ptr<di::Context> CompositionRoot::SceneContext(const std::shared_ptr<di::Context>& parent,
                                                           engine::LoadedScene& scene) {
    // The child context carries the scene's name. It is bound to the scene's objects and attached
    // to the scene before the caller installs anything, so installers can rely on both.
    auto context = parent->CreateChild(scene.Name());
    // The scene's objects outlive its context: the scene manager ends the context first.
    context->BindInstance(std::shared_ptr<engine::Scene>(std::shared_ptr<void>{}, &scene.Objects()));
    scene.SetContext(context);
    return context;
}

void CompositionRoot::ShowLoadingScreen() {
    // Without a UI to draw on, the scene still loads; loadingScreen_ and loadingProgress_ stay
    // null, which HideLoadingScreen accepts.
    if (!environment_.ui || !environment_.uiAtlases || !environment_.textLayouter) {
        return;
    }
    loadingScreen_ = shell::loading::LoadingScreenView::Create(*environment_.ui, *environment_.uiAtlases,
                                                               environment_.textLayouter);
    // The bar follows the scene chain that shows the screen, step by step.
    loadingProgress_ =
        project_->Resolve<shell::services::scenes::ISceneChainProgressProvider>()->ChainProgress().Subscribe(
            [view = loadingScreen_.get()](double progress) { view->SetProgress(progress); });
}

void CompositionRoot::HideLoadingScreen() {
    if (loadingProgress_) {
        // The progress callback holds a plain pointer to the view, so the subscription has to end
        // before the view is destroyed.
        loadingProgress_->Dispose();
        loadingProgress_.reset();
    }
    loadingScreen_.reset();
}

void CompositionRoot::BuildInitScene(engine::LoadedScene& scene) {
    auto context = SceneContext(project_, scene);
    InitSceneInstaller installer;
    context->Install(installer);
}

void CompositionRoot::BuildSavegameScene(engine::LoadedScene& scene) {
    auto context = SceneContext(project_, scene);
    SavegameSceneInstaller installer;
    context->Install(installer);
}

void CompositionRoot::BuildGameScene(engine::LoadedScene& scene) {
    auto savegameScene = environment_.engine->Scenes()->Find(static_cast<int>(SceneIndex::Savegame));
    if (!savegameScene || !savegameScene->Context()) {
        throw platform::core::InvalidOperationError(
            "The game scene needs the savegame scene, which is not loaded");
    }
    // As a child of the savegame scene's context, the game context must not outlive it.
    auto context = SceneContext(savegameScene->Context(), scene);
    // The installers are requested anew at each load, for this particular scene, and run before
    // GameSceneInstaller.
    for (const auto& installer : assets_.scenes.game(scene)) {
        context->Install(*installer);
    }
    GameSceneInstaller installer;
    context->Install(installer);
    // Drawn from the next frame on, until the scene's teardown takes it out again.
    gameSceneDrawn_ = std::make_shared<int>(0);
    // The pointer shares ownership of the token but points at the scene's objects, which it
    // doesn't own. The token's number is never read; only its lifetime matters.
    environment_.world.renderer->AddScene(
        std::shared_ptr<const engine::Scene>(gameSceneDrawn_, &scene.Objects()));
}

}  // namespace corvalla::app
