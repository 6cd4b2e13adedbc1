/*
 * Fills the project context from the ProjectEnvironment it was given. The constructor takes the
 * environment over and checks it; InstallBindings then registers logging, secrets and events,
 * hands the engine's and machine's objects to BindEngineObjects, and ends with the service,
 * savegame and data installers. Optional members of the environment are treated in one of three
 * ways: replaced by a working default, left unbound, or bound just as they are.
 */
#include "app/ProjectInstaller.h"

#include <utility>

#include "foundation/events/EngineEventDispatcher.h"
#include "foundation/events/ReactiveEventBus.h"
#include "foundation/layout/AppStoreHelper.h"
#include "foundation/layout/EmailUtility.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/logging/ErrorLogFeed.h"
#include "foundation/logging/Logger.h"
#include "foundation/timing/EngineTime.h"
#include "foundation/timing/SyncedCountdownTimer.h"
#include "outside/consent/OutsideServicesConsent.h"
#include "outside/debug/DebugService.h"
#include "outside/secrets/Secrets.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/MemoryClipboard.h"
#include "platform/engine/StderrLogSink.h"
#include "platform/engine/XdgOpenLauncher.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/text/FontLibrary.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"
#include "app/DataInstaller.h"
#include "app/SavegameServicesInstaller.h"
#include "app/ServiceInstaller.h"

namespace corvalla::app {

namespace di = platform::di;
namespace engine = platform::engine;
using foundation::lifetime::DisposerExtensionsUtil;
using foundation::lifetime::DisposerType;

// The check runs on the member, not the parameter: after the move the parameter's pointers are
// null, so checking it would throw for "engine" even when the caller had passed one. Later code
// relies on this check and uses engine without testing it.
ProjectInstaller::ProjectInstaller(ProjectEnvironment environment) : environment_(std::move(environment)) {
    environment_.RequireAll();
}

void ProjectInstaller::InstallBindings(di::Context& context) {
    environment_.engine->SetTargetFrameRate(kTargetFrameRate);
    DisposerExtensionsUtil::BindDisposers(context, DisposerType::Project, "");
    // The engine log, whose error lines the debug cheats may keep.
    auto logFeed = std::make_shared<foundation::logging::ErrorLogFeed>(environment_.logSink);
    // The bound feed and the one captured by the logger below are the same object, so whoever
    // resolves IErrorLogFeed sees the lines this logger writes.
    context.Bind<foundation::logging::IErrorLogFeed>().FromInstance(logFeed);
    // One Logger serves both interfaces. The crash reporter is looked up when the logger is made,
    // not here, so its binding may be added later in the installation or be absent; TryResolve is
    // what allows the absence.
    context.Bind<foundation::logging::ILogger, foundation::logging::ICrashReportLogger>()
        .FromMethod([logFeed](di::Context& made) {
            // Errors also go to the crash reporter where the outside services bind one.
            return std::make_shared<foundation::logging::Logger>(
                logFeed, made.TryResolve<foundation::logging::ICrashReporter>());
        })
        .AsSingle();
    // The path is captured by value, so the lambda does not need this installer to be alive when
    // it runs. The logger is resolved even for an empty path, which yields a default Secrets
    // without touching a file.
    context.Bind<outside::secrets::ISecrets>()
        .FromMethod([file = environment_.secretsFile](di::Context& c) {
            auto& logger = *c.Resolve<foundation::logging::ILogger>();
            return file.empty() ? std::make_shared<outside::secrets::Secrets>()
                                : std::make_shared<outside::secrets::Secrets>(outside::secrets::Secrets::Load(file, logger));
        })
        .AsSingle();
    context.Bind<foundation::events::IDispatcher>()
        .To<foundation::events::EngineEventDispatcher>()
        .AsSingle();
    context.Bind<foundation::events::IEventBus>().To<foundation::events::ReactiveEventBus>().AsSingle();
    // Registered ahead of the installers at the end, so the engine's objects are already in the
    // context when those are made.
    BindEngineObjects(context);
    context.BindInterfacesTo<foundation::timing::EngineTime>().AsSingle();
    context.BindInterfacesTo<outside::debug::DebugService>().AsSingle().WithArguments(
        environment_.isDebugBuild);
    context.BindInterfacesTo<foundation::timing::SyncedCountdownTimer>().AsTransient();
    context.Install<ServiceInstaller>();
    // The flag fills the Arg<bool> in that installer's Dependencies and picks the serializer
    // settings there.
    context.Install<SavegameServicesInstaller>(environment_.isDebugBuild);
    context.Install<DataInstaller>();
}

void ProjectInstaller::BindEngineObjects(di::Context& context) const {
    const auto& engine = environment_.engine;
    // The interface is named explicitly so that consumers ask for IScheduler and not for the
    // engine's concrete type; the frame source and debug options below follow the same pattern.
    context.Bind<platform::rx::IScheduler>().FromInstance(engine->Scheduler());
    context.BindInstance(engine);
    context.BindInstance(engine->Clock());
    context.BindInstance(engine->Events());
    context.Bind<platform::rx::IFrameSource>().FromInstance(engine->Frames());
    context.BindInstance(engine->MainThread());
    context.BindInstance(engine->Scenes());
    context.BindInstance(engine->Tweens());
    context.Bind<platform::engine::debug::IDebugOptions>().FromInstance(engine->DebugOptions());
    context.BindInstance(environment_.directories);
    context.BindInstance(environment_.preferenceStore);
    // The fallback clipboard holds its text in memory, so consumers can resolve IClipboard in
    // either case.
    context.Bind<platform::engine::IClipboard>().FromInstance(
        environment_.clipboard ? environment_.clipboard
                               : std::make_shared<platform::engine::MemoryClipboard>());
    context.BindInstance(environment_.reachability);
    // Without a notification center nothing is bound, not even a null pointer, so a consumer has
    // to ask for it as optional.
    if (environment_.notificationCenter) {
        context.Bind<platform::notifications::INotificationCenter>().FromInstance(
            environment_.notificationCenter);
    }
    // The default place of the project's views.
    context.BindInstance(environment_.projectObjects);
    // The widgets of panels and the HUD, in the UI's art and fonts (none without a window).
    auto uiAtlases = environment_.uiAtlases ? environment_.uiAtlases
                                            : std::make_shared<const platform::render::SpriteAtlasRegistry>();
    // This fallback layouter, with a fresh FontLibrary, goes only to the WidgetBuilder. It is not
    // bound itself, so a view that finds a TextLayouter in the context knows that the process
    // supplied one.
    auto layouter = environment_.textLayouter
                        ? environment_.textLayouter
                        : std::make_shared<platform::render::text::TextLayouter>(
                              std::make_shared<platform::render::text::FontLibrary>());
    context.BindInstance(std::make_shared<presentation::ui_kit::views::WidgetBuilder>(uiAtlases, layouter));
    // The consent is read once, here. The installer holds its own environment, so the flag must be
    // set before the ProjectInstaller is made; changing the caller's struct afterwards has no
    // effect.
    context.BindInstance(
        std::make_shared<outside::consent::OutsideServicesConsent>(environment_.outsideServicesAllowed));
    // The world's drawing: the game camera moves the camera, the views take their art from the
    // atlases and the game scene's objects are drawn by the world renderer.
    context.Bind<platform::render::Camera>().FromInstance(environment_.world.camera);
    // Renderer and atlases, like the camera above, are passed on without a fallback, so they can
    // be null in a game composed without a window.
    context.BindInstance(environment_.world.renderer);
    context.BindInstance(environment_.world.atlases);
    // The text layout, for the views that draw with it (when the process has one).
    if (environment_.textLayouter) {
        context.BindInstance(environment_.textLayouter);
    }
    // The audio output, its mixer and the synthesised clips.
    auto audio = environment_.audio ? environment_.audio
                                    : std::make_shared<platform::audio::AudioSystem>(
                                          std::make_shared<platform::audio::NullAudioBackend>(),
                                          platform::audio::AudioErrorSink{});
    context.BindInstance(audio);
    // The mixer is taken from the system just bound, given or silent, so both bindings belong to
    // the same output.
    context.BindInstance(audio->Mixer());
    context.BindInstance(std::make_shared<platform::audio::SoundBank>());
    // The web and mail links of panels, through the URL allow-list.
    auto opener = environment_.urlOpener ? environment_.urlOpener
                                         : std::make_shared<engine::UrlOpener>(std::make_shared<engine::XdgOpenLauncher>(),
                                                                               std::make_shared<engine::StderrLogSink>());
    // The mail and store helpers below share this opener, so one supplied by the environment also
    // receives the links they open.
    context.BindInstance(opener);
    context.BindInstance(std::make_shared<foundation::layout::EmailUtility>(opener));
    context.BindInstance(std::make_shared<foundation::layout::AppStoreHelper>(
        opener, std::make_shared<foundation::layout::AppStoreSettings>(foundation::layout::AppStoreSettings{
                    "com.corvalla.game", "itms-apps://itunes.apple.com/app/"})));
}

}  // namespace corvalla::app

