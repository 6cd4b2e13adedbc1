#include "app/GameProgram.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <ostream>

#include "app/CompositionRoot.h"
#include "platform/core/TextExcerpt.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Environment.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/TextureCache.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/sdl/GameWindow.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::app {

namespace engine = platform::engine;

namespace {

// The UI draws over the world's passes.
constexpr int kUiDrawOrder = 100;

#ifdef CORVALLA_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

// The engine's current log, for services made before the game's logger exists: once the project
// context is built the engine logs through the game's logger, and so do they.
class EngineLogForward final : public engine::ILogSink {
public:
    explicit EngineLogForward(std::weak_ptr<engine::Engine> engine) : engine_(std::move(engine)) {}
    void Write(engine::LogLevel level, std::string_view message) override {
        if (auto target = engine_.lock()) {
            target->Errors()->Log().Write(level, message);
        }
    }

private:
    std::weak_ptr<engine::Engine> engine_;
};

ProjectEnvironment MakeEnvironment(const CommandLineOptions& options, const std::filesystem::path& data,
                                   const std::shared_ptr<engine::Engine>& engine,
                                   std::shared_ptr<platform::ui::UiSystem> ui) {
    auto directories = std::make_shared<engine::AppDirectories>(
        engine::AppDirectories::Resolve(engine::Environment::Process(), options.dataDirectory));
    auto preferences = std::make_shared<engine::PreferenceStore>(directories->PreferencesFile(),
                                                                 std::make_shared<EngineLogForward>(engine));
    ProjectEnvironment environment;
    environment.engine = engine;
    environment.directories = std::move(directories);
    environment.preferenceStore = std::move(preferences);
    environment.reachability = std::make_shared<engine::ReachabilityProbe>();
    environment.ui = std::move(ui);
    environment.projectObjects = std::make_shared<engine::Scene>("Project");
    environment.dataDirectory = data;
    environment.isDebugBuild = kDebugBuild;
    return environment;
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

// "20000 frames in 12.5 s (1600 frames per second)": what a simulation or benchmark run reports.
void ReportFrames(std::ostream& messages, std::int64_t frames, std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    messages << fmt::format("{} frames in {:.2f} s ({:.0f} frames per second)\n", frames, seconds,
                            seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0);
}

}  // namespace

int GameProgram::Run(const CommandLineOptions& options, const std::filesystem::path& shippedDataDirectory,
                     std::ostream& messages) {
    // Where there is no display the window runs headless by itself and says so.
    platform::sdl::WindowOptions windowOptions;
    windowOptions.headless = options.headless;
    // Only a screenshot needs the frames drawn when there is no window to show them.
    windowOptions.drawHeadlessFrames = options.screenshotFile.has_value();
    auto window = platform::sdl::GameWindow::Create(windowOptions);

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

    std::unique_ptr<CompositionRoot> game;
    try {
        auto environment = MakeEnvironment(options, shippedDataDirectory, engine, ui);
        environment.uiAtlases = uiAtlases;
        environment.textLayouter = textLayouter;
        auto assets = CompositionRoot::Assets::Load(environment);
        game = std::make_unique<CompositionRoot>(std::move(environment), std::move(assets));
        game->Build();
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
    if (options.screenshotFile) {
        window->RequestScreenshotAtQuit(options.screenshotFile->string());
    }
    game->Start();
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
    game->Shutdown();
    uiPass->Dispose();
    window->Detach();
    if (const auto& signal = engine->QuitSignal()) {
        messages << "Corvalla quit on " << *signal << " after its final save.\n";
    }
    if (const auto& failure = engine->Failure()) {
        messages << "The game cannot start: " << platform::core::TextExcerpt::Escaped(*failure) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace corvalla::app
