#include "app/GameProgram.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/CompositionRoot.h"
#include "app/HeadlessStatus.h"
#include "app/WorldDrawing.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/savegame/ISavegamePathProvider.h"
#include "outside/consent/views/GdprConsentPanelFactory.h"
#include "outside/secrets/Secrets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLogForward.h"
#include "platform/engine/Environment.h"
#include "platform/engine/InstanceLock.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/engine/Scene.h"
#include "platform/engine/WritableDirectory.h"
#include "platform/engine/XdgOpenLauncher.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "platform/notifications/DesktopNotificationDisplay.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/ui/UiInputBridge.h"
#include "platform/ui/UiSystem.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/rate_us/IRateUsPanelView.h"
#include "presentation/settings/ISettingsPanelView.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {

namespace engine = platform::engine;
namespace fs = std::filesystem;
using shell::services::scenes::SceneIndex;

namespace {

// The world draws first; the UI draws over the world's passes.
constexpr int kWorldDrawOrder = 0;
constexpr int kUiDrawOrder = 100;
// The file in the data directory whose lock says that a game runs from it.
constexpr const char* kLockFileName = "corvalla.lock";
// How often a headless game tells how the restaurant does, in real time.
constexpr std::chrono::seconds kHeadlessStatusInterval{30};
constexpr const char* kChooseAnotherFolder = "choose another folder with --data-dir DIR";

#ifdef CORVALLA_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

ProjectEnvironment MakeEnvironment(std::shared_ptr<engine::AppDirectories> directories,
                                   const std::filesystem::path& data,
                                   const std::shared_ptr<engine::Engine>& engine,
                                   std::shared_ptr<platform::ui::UiSystem> ui) {
    auto preferences = std::make_shared<engine::PreferenceStore>(
        directories->PreferencesFile(), std::make_shared<engine::EngineLogForward>(engine));
    ProjectEnvironment environment;
    environment.engine = engine;
    environment.directories = std::move(directories);
    environment.preferenceStore = std::move(preferences);
    environment.reachability = std::make_shared<engine::ReachabilityProbe>();
    environment.ui = std::move(ui);
    environment.projectObjects = std::make_shared<engine::Scene>("Project");
    environment.dataDirectory = data;
    environment.secretsFile = outside::secrets::Secrets::DefaultPath(engine::Environment::Process());
    environment.isDebugBuild = kDebugBuild;
    environment.urlOpener = std::make_shared<engine::UrlOpener>(
        std::make_shared<engine::XdgOpenLauncher>(), std::make_shared<engine::EngineLogForward>(engine));
    return environment;
}

// The desktop's notifications: recorded always, shown through the session's notification service
// while the game runs minimised in a window.
std::shared_ptr<platform::notifications::INotificationCenter> MakeNotificationCenter(
    const platform::sdl::GameWindow& window, const std::shared_ptr<engine::Engine>& engine) {
    auto log = std::make_shared<engine::EngineLogForward>(engine);
    std::shared_ptr<platform::notifications::INotificationDisplay> display;
    if (!window.IsHeadless()) {
        display = platform::notifications::DesktopNotificationDisplay::TryCreate("Corvalla", log);
    }
    return std::make_shared<platform::notifications::DesktopNotificationCenter>(std::move(display), log);
}

// Quits through the normal quit path once the frames have lasted the given seconds.
platform::rx::DisposablePtr QuitAfter(const std::shared_ptr<engine::Engine>& engine, double seconds) {
    std::weak_ptr<engine::Engine> weak = engine;
    return engine->AddHook(engine::FrameHook::Render, [weak, seconds] {
        if (auto target = weak.lock(); target && target->Clock()->RealtimeSinceStartup() >= seconds) {
            target->Quit();
        }
    });
}

// Quits through the normal quit path at the end of the given frame; the frames counted are those
// that run from now on.
platform::rx::DisposablePtr QuitAfterFrames(const std::shared_ptr<engine::Engine>& engine, long long frames) {
    std::weak_ptr<engine::Engine> weak = engine;
    auto ran = std::make_shared<long long>(0);  // the hook runs as a copy, so the count lives outside
    return engine->AddHook(engine::FrameHook::Render, [weak, frames, ran] {
        if (++*ran != frames) {
            return;
        }
        if (auto target = weak.lock()) {
            target->Quit();
        }
    });
}

// Opens the named panel in every game scene once it runs (--open-panel).
platform::rx::DisposablePtr OpenPanelInEachGameScene(const std::shared_ptr<engine::Engine>& engine,
                                                     const std::string& panel) {
    std::weak_ptr<engine::Engine> weak = engine;
    auto opened = std::make_shared<std::weak_ptr<platform::di::Context>>();
    return engine->AddHook(engine::FrameHook::Render, [weak, panel, opened] {
        auto target = weak.lock();
        auto scene = target ? target->Scenes()->Find(static_cast<int>(SceneIndex::Game)) : nullptr;
        if (scene == nullptr || scene->Context() == nullptr || scene->Context() == opened->lock()) {
            return;
        }
        *opened = scene->Context();
        auto panels = scene->Context()->Resolve<presentation::panels::IOpenPanelService>();
        if (panel == "settings") {
            panels->OpenPanel<presentation::settings::ISettingsPanelView>();
        } else if (panel == "rate-us") {
            panels->OpenPanel<presentation::rate_us::IRateUsPanelView>();
        } else if (panel == "feedback") {
            panels->OpenPanel<presentation::feedback::IFeedbackPanelView>();
        }
    });
}

// "20000 frames in 12.5 s (1600 frames per second)": what a simulation or benchmark run reports.
void ReportFrames(std::ostream& messages, std::int64_t frames, std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    messages << fmt::format("{} frames in {:.2f} s ({:.0f} frames per second)\n", frames, seconds,
                            seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0);
}

// The game never plays without a place to save: every folder it writes is tried with a real write
// before anything else, and a failure is the one line the player reads.
bool CheckWritable(const engine::AppDirectories& directories, std::ostream& messages) {
    for (const fs::path& directory : {directories.DataDirectory(), directories.ConfigDirectory()}) {
        if (auto probe = engine::WritableDirectory::Ensure(directory); !probe) {
            messages << probe.Error().message
                     << ". Corvalla does not play where it cannot save: make that folder "
                     << "writable or " << kChooseAnotherFolder << ".\n";
            return false;
        }
    }
    return true;
}

// One game per data directory: two would overwrite each other's savegame.
std::unique_ptr<engine::InstanceLock> LockDataDirectory(const fs::path& directory, std::ostream& messages) {
    auto attempt = engine::InstanceLock::TryAcquire(directory / kLockFileName);
    switch (attempt.outcome) {
        case engine::InstanceLock::Outcome::Acquired:
            return std::move(attempt.lock);
        case engine::InstanceLock::Outcome::HeldElsewhere:
            messages << "Another Corvalla"
                     << (attempt.holderProcessId
                             ? " (process " + std::to_string(*attempt.holderProcessId) + ")"
                             : std::string())
                     << " is already playing from " << directory.string() << ": quit that one first, or "
                     << kChooseAnotherFolder << ".\n";
            return nullptr;
        case engine::InstanceLock::Outcome::Failed:
            break;
    }
    messages << "Cannot lock " << (directory / kLockFileName).string() << ": " << attempt.error << ". "
             << "Corvalla does not play where it cannot save: " << kChooseAnotherFolder << ".\n";
    return nullptr;
}

// The screenshot's folder must exist and take a file; found out before the game runs.
bool CheckScreenshotFolder(const fs::path& file, std::ostream& messages) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (auto probe = engine::WritableDirectory::Probe(folder); !probe) {
        messages << "--screenshot " << file.string() << ": " << probe.Error().message << ".\n";
        return false;
    }
    return true;
}

// Which file a path names at a moment: an atomic replace makes a new one, so a changed identity
// tells that the savegame was written since.
// A file replaced by a rename can get back the inode of the one it replaced (a save that was
// already under way freed it), so the change time, to the nanosecond, is part of the identity.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino, static_cast<std::int64_t>(status.st_ctim.tv_sec),
                        static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

// Whether the quit saved the game: the savegame as it was when the quit began, and whether a
// game was running then.
struct QuitWatch {
    bool savegameRunning = false;
    std::optional<FileIdentity> before;
};

std::string HeadlessLine(const CommandLineOptions& options, const std::string& reason) {
    std::string line = reason.empty() ? "Corvalla is running headless"
                                      : "No display (" + reason + "): Corvalla is running headless";
    if (options.frames) {
        return line + fmt::format(" and quits after {0} frames; Ctrl-C stops it sooner (it saves first).",
                                  *options.frames);
    }
    if (options.quitAfterSeconds) {
        return line + fmt::format(
                          " and quits after {0:g} s of game frames; Ctrl-C stops it sooner (it saves first).",
                          *options.quitAfterSeconds);
    }
    return line + ". Stop it with Ctrl-C (or kill " + std::to_string(::getpid()) + "); it saves first.";
}

std::optional<HeadlessStatus::Snapshot> RestaurantSnapshot(const engine::Engine& engine) {
    auto scene = engine.Scenes()->Find(static_cast<int>(SceneIndex::Game));
    if (!scene || !scene->Context()) {
        return std::nullopt;
    }
    const auto& context = scene->Context();
    auto time = context->Resolve<economy::game_time::IGameTimeProvider>();
    auto cash = context->Resolve<economy::cash::ICashProvider>();
    return HeadlessStatus::Snapshot{time->TotalDays().Value(), time->Hours().Value(), time->Minutes().Value(),
                                    cash->Amount().Value()};
}

}  // namespace

int GameProgram::Run(const CommandLineOptions& options, const std::filesystem::path& shippedDataDirectory,
                     std::ostream& messages) {
    auto directories = std::make_shared<engine::AppDirectories>(
        engine::AppDirectories::Resolve(engine::Environment::Process(), options.dataDirectory));
    if (!CheckWritable(*directories, messages)) {
        return 1;
    }
    const auto lock = LockDataDirectory(directories->DataDirectory(), messages);
    if (!lock) {
        return 1;
    }
    if (options.screenshotFile && !CheckScreenshotFolder(*options.screenshotFile, messages)) {
        return 1;
    }

    // Where there is no display the window runs headless by itself; the player is told so.
    platform::sdl::WindowOptions windowOptions;
    windowOptions.headless = options.headless;
    // Only a screenshot needs the frames drawn when there is no window to show them.
    windowOptions.drawHeadlessFrames = options.screenshotFile.has_value();
    auto window = platform::sdl::GameWindow::Create(windowOptions);
    if (window->IsHeadless()) {
        messages << HeadlessLine(options, window->HeadlessReason()) << std::endl;
    }

    engine::EngineSettings settings;
    settings.mode = window->PreferredLoopMode();
    if (options.frames) {
        settings.mode = engine::LoopMode::Headless;  // fixed steps, unpaced, in a window too
    }
    auto engine = std::make_shared<engine::Engine>(settings);
    engine->SetTimeScale(options.timeScale);
    window->Attach(*engine);
    // The UI draws text and art on the window's renderer.
    auto fonts = std::make_shared<platform::render::text::FontLibrary>();
    auto textures = std::make_shared<platform::render::TextureCache>(window->Renderer());
    auto uiAtlases = std::make_shared<platform::render::SpriteAtlasRegistry>();
    uiAtlases->Add(platform::render::SpriteAtlasLoader::Load(
        *textures, (shippedDataDirectory / "art" / "ui" / "Ui.atlas.json").string()));
    uiAtlases->Add(platform::render::SpriteAtlasLoader::Load(
        *textures, (shippedDataDirectory / "art" / "ui" / "InLineSpriteSheet.atlas.json").string()));
    auto textLayouter = std::make_shared<platform::render::text::TextLayouter>(fonts, uiAtlases);
    auto ui = std::make_shared<platform::ui::UiSystem>(
        std::make_shared<platform::render::text::TextRenderer>(window->Renderer(), fonts));
    auto uiPass =
        window->AddDrawPass(kUiDrawOrder, [ui](platform::render::Renderer& renderer) { ui->Draw(renderer); });
    // The player's presses reach the UI first; what it does not take is the world's.
    auto uiInput = std::make_shared<platform::ui::UiInputBridge>(window->Input(), ui);
    auto uiInputHook = engine->AddHook(platform::engine::FrameHook::Input, [uiInput] { uiInput->Pump(); });

    std::unique_ptr<CompositionRoot> game;
    platform::rx::DisposablePtr worldPass;
    try {
        auto environment = MakeEnvironment(directories, shippedDataDirectory, engine, ui);
        environment.uiAtlases = uiAtlases;
        environment.textLayouter = textLayouter;
        environment.notificationCenter = MakeNotificationCenter(*window, engine);
        // A window plays through the sound device (or silence where none opens); headless runs are silent.
        platform::audio::AudioDeviceOptions audioOptions;
        audioOptions.useDevice = !window->IsHeadless();
        environment.audio = platform::audio::AudioSystem::Create(audioOptions);
        // Only a window can ask the player for consent.
        if (!window->IsHeadless()) {
            environment.clipboard = std::make_shared<platform::sdl::SdlClipboard>();
            environment.consentPanel = std::make_shared<outside::consent::views::GdprConsentPanelFactory>(
                ui, uiAtlases, textLayouter);
        }
        // The world's atlases join the UI's in one registry, loaded once for the whole run.
        environment.world = WorldDrawing::Load(*textures, shippedDataDirectory, window->Renderer()->Width(),
                                               window->Renderer()->Height(), uiAtlases);
        worldPass = window->AddDrawPass(
            kWorldDrawOrder,
            [world = environment.world](platform::render::Renderer& renderer) { world.Draw(renderer); });
        auto assets = CompositionRoot::Assets::Load(environment);
        game = std::make_unique<CompositionRoot>(std::move(environment), std::move(assets));
    } catch (const std::exception& error) {
        messages << "The game cannot start: " << platform::core::TextExcerpt::Of(error.what(), 4096) << "\n";
        return 1;
    }

    engine->InstallTerminationSignals();
    platform::rx::DisposablePtr quitTimer;
    if (options.quitAfterSeconds) {
        quitTimer = QuitAfter(engine, *options.quitAfterSeconds);
    }
    platform::rx::DisposablePtr frameCounter;
    if (options.frames) {
        frameCounter = QuitAfterFrames(engine, *options.frames);
    }
    platform::rx::DisposablePtr panelOpener;
    if (options.openPanel) {
        panelOpener = OpenPanelInEachGameScene(engine, *options.openPanel);
    }
    if (options.screenshotFile) {
        window->RequestScreenshotAtQuit(options.screenshotFile->string());
    }
    platform::rx::DisposablePtr statusLines;
    std::unique_ptr<HeadlessStatus> statusReport;
    if (window->IsHeadless() && !options.frames) {
        statusReport = std::make_unique<HeadlessStatus>(
            messages, kHeadlessStatusInterval, [&engine] { return RestaurantSnapshot(*engine); },
            [] { return std::chrono::steady_clock::now(); });
        statusLines = engine->AddHook(engine::FrameHook::Render, [&statusReport] { statusReport->Update(); });
    }
    // Subscribed before any scene is up, so this sees the quit before the savegame scheduler saves.
    // The project (and so the savegame's place) exists once the consent gate has let the game run.
    fs::path savegameFile;
    QuitWatch quit;
    auto quitSubscription = engine->Events()->OnQuit().Subscribe([&](platform::rx::Unit) {
        quit.savegameRunning = engine->Scenes()->Find(static_cast<int>(SceneIndex::Savegame)) != nullptr;
        if (quit.savegameRunning && game->Project()) {
            savegameFile = game->Project()
                               ->Resolve<foundation::savegame::ISavegamePathProvider>()
                               ->GetCompleteInternalPath();
            quit.before = IdentityOf(savegameFile);
        }
    });
    try {
        game->Start();
    } catch (const std::exception& error) {
        quitSubscription->Dispose();
        messages << "The game cannot start: " << platform::core::TextExcerpt::Of(error.what(), 4096) << "\n";
        return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    engine->RunUntilQuit();
    if (options.frames) {
        ReportFrames(messages, engine->Frames()->FrameCount(), std::chrono::steady_clock::now() - started);
    }

    if (quitTimer) {
        quitTimer->Dispose();
    }
    if (frameCounter) {
        frameCounter->Dispose();
    }
    if (statusLines) {
        statusLines->Dispose();
    }
    if (panelOpener) {
        panelOpener->Dispose();
    }
    quitSubscription->Dispose();
    game->Shutdown();
    worldPass->Dispose();
    uiPass->Dispose();
    window->Detach();
    if (const auto& failure = engine->Failure()) {
        messages << "The game cannot start: " << platform::core::TextExcerpt::Escaped(*failure) << "\n";
        return 1;
    }
    if (const auto& signal = engine->QuitSignal()) {
        messages << "Corvalla quit on " << *signal << " after its final save.\n";
    }
    int exitStatus = 0;
    if (quit.savegameRunning) {
        if (const auto after = IdentityOf(savegameFile); after && after != quit.before) {
            messages << "Game saved to " << savegameFile.string() << "\n";
        } else {
            messages << "The game could not be saved to " << savegameFile.string()
                     << " (see the errors above).\n";
            exitStatus = 1;
        }
    }
    if (options.screenshotFile && !window->ScreenshotError().empty()) {
        messages << "The screenshot could not be written to " << options.screenshotFile->string() << ": "
                 << window->ScreenshotError() << "\n";
        exitStatus = 1;
    }
    return exitStatus;
}

}  // namespace corvalla::app
