/*
 * Binds the SDK services and their desktop implementations into a dependency context, or just an
 * empty advertising id when consent is refused. The factories resolve what they need from the
 * context passed to them, so the engine log, the data directory and the install id are looked up
 * when an SDK object is made. The scrubber links the secrets to the crash-reporting SDK, whose
 * factory resolves it.
 */
#include "outside/sdk/OutsideSdkInstaller.h"

#include <string>

#include "outside/sdk/AdvertiserIdentifierService.h"
#include "outside/sdk/AttributionCallbackReceiver.h"
#include "outside/sdk/AttributionSdkConfig.h"
#include "outside/sdk/AttributionSdkService.h"
#include "outside/sdk/CrashReportingSdkService.h"
#include "outside/sdk/SdkCrashReporter.h"
#include "outside/sdk/SocialSdkService.h"
#include "outside/sdk/UnavailableAdvertiserIdentifier.h"
#include "outside/secrets/ISecrets.h"
#include "outside/secrets/SecretKeys.h"
#include "platform/di/Context.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLogForward.h"
#include "platform/engine/Environment.h"
#include "platform/sdks/CrashReportScrubber.h"
#include "platform/sdks/DesktopAdvertisingIdSource.h"
#include "platform/sdks/DesktopAttributionSdk.h"
#include "platform/sdks/DesktopCrashReportingSdk.h"
#include "platform/sdks/DesktopSocialSdk.h"

namespace corvalla::outside::sdk {

namespace di = platform::di;
namespace engine = platform::engine;
namespace sdks = platform::sdks;

namespace {

// Each call wraps the engine in a new forwarder, so the SDK objects do not share a log sink.
std::shared_ptr<engine::ILogSink> EngineLog(di::Context& context) {
    return std::make_shared<engine::EngineLogForward>(context.Resolve<engine::Engine>());
}

}  // namespace

void OutsideSdkInstaller::InstallBindings(di::Context& context) {
    if (!consent_->Allowed()) {
        // Bound so that code asking for the identifier interface can still be built without
        // consent.
        context.BindInterfacesTo<UnavailableAdvertiserIdentifier>().AsSingle();
        return;
    }
    context.Bind<sdks::CrashReportScrubber>()
        .FromMethod([](di::Context& made) {
            auto scrubber = std::make_shared<sdks::CrashReportScrubber>();
            // Every value of the secrets file, whichever service it is for.
            auto secrets = made.Resolve<secrets::ISecrets>();
            // The scrubber is filled before it is returned, so the crash-reporting SDK does not
            // receive one that lacks these values.
            for (auto key : secrets::SecretKeys::All) {
                scrubber->AddSecret(secrets->Get(key));
            }
            // File paths in reports would name the player's account.
            if (auto home = engine::Environment::Process().Get("HOME"); home && *home != "/") {
                // A home of "/" is skipped by the test above, since scrubbing it would hit every
                // path separator in a report.
                scrubber->AddSecret(*home);
            }
            return scrubber;
        })
        .AsSingle();
    context.Bind<sdks::ICrashReportingSdk>()
        .FromMethod([](di::Context& made) {
            const auto directories = made.Resolve<engine::AppDirectories>();
            return std::make_shared<sdks::DesktopCrashReportingSdk>(
                directories->DataDirectory() / sdks::DesktopCrashReportingSdk::KFileName,
                made.Resolve<sdks::CrashReportScrubber>(), EngineLog(made));
        })
        .AsSingle();
    context.BindInterfacesTo<SdkCrashReporter>().AsSingle();
    // NonLazy because the constructor itself starts the dependency check; made on demand, it would
    // wait for a first request.
    context.BindInterfacesTo<CrashReportingSdkService>().AsSingle().NonLazy();

    context.Bind<sdks::IAttributionSdk>()
        .FromMethod([](di::Context& made) {
            // A context without device info still gets an install id: a DeviceInfo is built here
            // from the install id file, for this factory's use alone.
            auto device = made.TryResolve<engine::DeviceInfo>();
            if (!device) {
                device = std::make_shared<engine::DeviceInfo>(
                    made.Resolve<engine::AppDirectories>()->InstallIdFile(), EngineLog(made));
            }
            return std::make_shared<sdks::DesktopAttributionSdk>(device->InstallId(), EngineLog(made));
        })
        .AsSingle();
    context.BindInterfacesTo<AttributionSdkConfig>().AsSingle();
    // Single, so the listener handed to the SDK is the same object whose streams the attribution
    // service subscribes to.
    context.BindInterfacesTo<AttributionCallbackReceiver>().AsSingle().NonLazy();
    context.BindInterfacesTo<AttributionSdkService>().AsSingle();

    context.Bind<sdks::IAdvertisingIdSource>().To<sdks::DesktopAdvertisingIdSource>().AsSingle();
    context.BindInterfacesTo<AdvertiserIdentifierService>().AsSingle();

    context.Bind<sdks::ISocialSdk>().To<sdks::DesktopSocialSdk>().AsSingle();
    context.BindInterfacesTo<SocialSdkService>().AsSingle();
}

}  // namespace corvalla::outside::sdk
