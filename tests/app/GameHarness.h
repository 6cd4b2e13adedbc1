#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CompositionRoot.h"
#include "app/WorldDrawing.h"
#include "foundation/logging/ILogSink.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ILogSink.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/time/DateTime.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiInputBridge.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/scenes/SceneIndex.h"

// The whole game composed in the test's process, on a headless engine whose wall clock the test
// moves by hand, with its files in a given directory.
namespace corvalla::app::testing {

// Keeps the lines the game's logger writes.
class RecordingLogSink final : public foundation::logging::ILogSink {
public:
    void Info(std::string_view text) override { infos.emplace_back(text); }
    void Error(std::string_view text) override { errors.emplace_back(text); }

    std::vector<std::string> infos;
    std::vector<std::string> errors;
};

struct HarnessOptions {
    std::filesystem::path directory;
    bool debugBuild = true;
    platform::time::DateTime wallClock =
        platform::time::DateTime(2025, 6, 1, 12, 0, 0, platform::time::DateTimeKind::Utc);
    // Data-asset installers appended to the game scene's list.
    std::function<std::vector<std::shared_ptr<platform::di::IInstaller>>()> extraGameDataAssets;
    // Replaces the game scene's data-asset list altogether.
    SceneData::DataAssetInstallers gameDataAssets;
    // The consent panel; none: the game runs headless, as without a display.
    std::shared_ptr<outside::consent::IGdprConsentPanelFactory> consentPanel;
    std::shared_ptr<platform::engine::UrlOpener> urlOpener;
    // The player's secrets file; none: no keys.
    std::filesystem::path secretsFile;
    // Shows the loading screen (the UI atlases and a text layouter) while the scene chain runs.
    bool loadingScreen = false;
    // The UI's atlas joins the world's art, as in the game, so the actors are drawn too (their
    // views need the icons of their bubbles); without it they stay headless, which is quicker.
    bool uiArt = false;
    // Frames drawn in software with the UI and its texts over the world, as the game's window
    // draws them, so SaveScreenshot can write what the player would see (implies the loading
    // screen's atlases and text layout).
    bool drawnFrames = false;
    // Plays the start-game tutorial as a new game does; without it every tutorial of the loaded
    // savegame is marked completed before the game scene starts, so the game runs as a player's
    // after the tutorial.
    bool playTutorials = false;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options);
    ~GameHarness();

    // Runs the consent gate, which builds the project context and loads the init scene.
    void Start();
    // Runs frames until the given scenes are exactly the loaded ones; false after maxFrames.
    bool RunUntilLoaded(const std::vector<int>& scenes, int maxFrames = 30);
    void RunFrames(int count) { engine->RunFrames(count); }
    // Clicks the mouse at a screen position (pixels from the bottom-left) as the window would, in
    // the next frame's event pump, and runs that frame.
    void Click(platform::core::Vector2 screenPosition);
    // Clicks the middle of a UI element where the player sees it.
    void Click(const platform::ui::UiElement& element);
    // Quits through the normal quit path and runs the frame that raises it.
    void Quit();

    std::shared_ptr<platform::di::Context> Project() const { return root->Project(); }
    std::shared_ptr<platform::di::Context> SceneContext(shell::services::scenes::SceneIndex scene) const;
    std::filesystem::path SavegameFile() const { return options.directory / "savegame.json"; }
    platform::time::DateTime WallNow() const;
    // Draws one frame of the world with the null renderer; with recording on (the default here),
    // world.renderer->LastFrame() lists its draws.
    void DrawWorld();
    // Draws a frame of the world and the UI and writes it as a PNG (drawnFrames only).
    bool SaveScreenshot(const std::filesystem::path& file);

    HarnessOptions options;
    std::shared_ptr<platform::rx::ManualScheduler> scheduler;
    std::shared_ptr<platform::engine::Engine> engine;
    std::shared_ptr<RecordingLogSink> log = std::make_shared<RecordingLogSink>();
    // The desktop's notifications as a headless game has them: recorded, never shown.
    std::shared_ptr<platform::notifications::DesktopNotificationCenter> notifications =
        std::make_shared<platform::notifications::DesktopNotificationCenter>(
            nullptr, std::make_shared<platform::engine::NullLogSink>());
    // The world's art loaded into textures of the null renderer, drawn through the default frame.
    std::shared_ptr<platform::render::Renderer> renderer = platform::render::Renderer::CreateNull(540, 960);
    std::shared_ptr<platform::render::TextureCache> textures =
        std::make_shared<platform::render::TextureCache>(renderer);
    WorldDrawing world;
    std::unique_ptr<CompositionRoot> root;
    // The UI the game draws on; the engine's input reaches it every frame.
    std::shared_ptr<platform::ui::UiSystem> ui;
    platform::rx::DisposablePtr uiInputHook;
};

}  // namespace corvalla::app::testing
