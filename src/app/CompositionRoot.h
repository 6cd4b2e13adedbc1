#pragma once

#include <memory>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/LoadedScene.h"
#include "platform/rx/IDisposable.h"
#include "app/ConfigAssets.h"
#include "app/ProjectEnvironment.h"
#include "app/ProjectTemplates.h"
#include "app/SceneData.h"
#include "shell/design/DesignTables.h"
#include "shell/loading/LoadingScreenView.h"
#include "outside/consent/GdprConsentView.h"

namespace corvalla::app {

// The game composed. Build makes the project context from its data-asset installers
// (ConfigInstaller, DataAssetInstaller, TemplateInstaller) and then ProjectInstaller, starts it,
// routes the engine's log through the game's logger and registers the four scenes:
//   Init (0)           its context: InitSceneInstaller
//   LoadingScreen (1)  no context
//   Savegame (2)       its context, a child of the project's: SavegameSceneInstaller
//   Game (3)           its context, a child of the savegame scene's: the game scene's data-asset
//                      installers, then GameSceneInstaller; the world renderer draws its objects
//                      while it is loaded
// Start runs the consent gate first: nothing of the game is built before it lets the game run (at
// once when consent is stored or no panel can be shown, else once the player accepts). Then the
// project context is built, if Build has not been called already, with the outside services as the
// consent allows, and the init scene is loaded, whose context begins the scene chain. Shutdown
// (also on destruction) unloads the scenes, newest first, and ends the project context.
class CompositionRoot {
public:
    struct Assets {
        std::shared_ptr<shell::design::DesignTables> designTables;
        ConfigAssets config;
        ProjectTemplates templates;
        SceneData scenes;
        // Further data-asset installers the project context lists, run after the three above and
        // before ProjectInstaller.
        std::vector<std::shared_ptr<platform::di::IInstaller>> projectDataAssets;

        // The shipped assets under environment.dataDirectory (design/, config/, world/). Throws
        // when a design table or configuration asset cannot be read: the game cannot run without.
        static Assets Load(const ProjectEnvironment& environment);
    };

    // Throws ArgumentNullError for a missing part of the environment or of the assets.
    CompositionRoot(ProjectEnvironment environment, Assets assets);
    ~CompositionRoot();
    CompositionRoot(const CompositionRoot&) = delete;
    CompositionRoot& operator=(const CompositionRoot&) = delete;

    // Builds the project context alone (tests that need no scenes); Start does it when needed.
    void Build();
    // Runs the consent gate, then builds the project and loads the init scene. Throws what Build
    // throws when the gate lets the game run at once; a failure after the player's accept quits the
    // engine with that failure.
    void Start();
    // The gate, once Start has run it.
    const outside::consent::GdprConsentView* ConsentGate() const { return consentGate_.get(); }
    void Shutdown();

    const std::shared_ptr<platform::di::Context>& Project() const { return project_; }
    // The loading screen while its scene is loaded and it can be drawn; null otherwise.
    const shell::loading::LoadingScreenView* LoadingScreen() const { return loadingScreen_.get(); }

private:
    void RunGame(bool outsideServicesAllowed);
    void RegisterScenes();
    void ShowLoadingScreen();
    void HideLoadingScreen();
    void BuildInitScene(platform::engine::LoadedScene& scene);
    void BuildSavegameScene(platform::engine::LoadedScene& scene);
    void BuildGameScene(platform::engine::LoadedScene& scene);
    std::shared_ptr<platform::di::Context> SceneContext(const std::shared_ptr<platform::di::Context>& parent,
                                                        platform::engine::LoadedScene& scene);

    ProjectEnvironment environment_;
    Assets assets_;
    std::shared_ptr<platform::di::Context> project_;
    platform::rx::DisposablePtr projectTicking_;
    platform::rx::DisposablePtr initLoad_;
    bool shutDown_ = false;
    bool gateStarting_ = false;
    std::unique_ptr<outside::consent::GdprConsentView> consentGate_;
    std::unique_ptr<shell::loading::LoadingScreenView> loadingScreen_;
    platform::rx::DisposablePtr loadingProgress_;
    // Owns the world renderer's hold on the game scene's objects while that scene is loaded.
    std::shared_ptr<int> gameSceneDrawn_;
};

}  // namespace corvalla::app
