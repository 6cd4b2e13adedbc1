/*
 * Describes how each part of telemetry is built and decides, when the framework is first asked
 * for, whether the real one or the null one is made. Consent and the endpoint address settle that
 * choice. If both are there, the frame-driven runner supplies web access and timers, and the
 * metadata bindings fill the framework's constructor. The session record stands apart from that
 * chain and follows the game's pause changes through the dispatcher.
 */
#include "outside/analytics/DataPlatformInstaller.h"

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/EngineLog.h"
#include "foundation/logging/LoggerEngineLogSink.h"
#include "outside/analytics/AbTestingMetadataService.h"
#include "outside/analytics/AttributionMetadata.h"
#include "outside/analytics/ClientMetadata.h"
#include "outside/analytics/DataPlatformEndpointConfig.h"
#include "outside/analytics/DataPlatformLogger.h"
#include "outside/analytics/DeviceMetadata.h"
#include "outside/analytics/ProgressMetadataService.h"
#include "outside/analytics/SessionStartRecord.h"
#include "outside/analytics/TechnicalHealthMetaDataService.h"
#include "outside/analytics/TelemetryRunner.h"
#include "outside/consent/OutsideServicesConsent.h"
#include "outside/debug/IDebugService.h"
#include "outside/secrets/ISecrets.h"
#include "outside/secrets/SecretKeys.h"
#include "outside/telemetry/DataPlatformConfig.h"
#include "outside/telemetry/DataPlatformSdk.h"
#include "outside/telemetry/NullDataPlatformSdk.h"
#include "outside/telemetry/WebRequestClient.h"
#include "platform/engine/AppDirectories.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ReachabilityProbe.h"
#include "platform/sdks/DesktopAttributionSdk.h"
#include "shell/services/network/INetworkConnectionService.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/sessions/ISessionConfig.h"

namespace corvalla::outside::analytics {

namespace di = platform::di;
namespace engine = platform::engine;
using foundation::logging::ILogger;
using secrets::SecretKeys;
using shell::services::preferences::IPreferences;

void DataPlatformInstaller::InstallBindings(di::Context& context) {
    context.Bind<telemetry::IDataPlatformLogger>().To<DataPlatformLogger>().AsSingle();
    // The build kind is read once, when this object is made. A debug build uses KEndpointDebug
    // alone: if that is empty, the release address does not step in and telemetry stays off.
    context.Bind<IDataPlatformEndpointConfig>()
        .FromMethod([](di::Context& c) {
            const auto secrets = c.Resolve<secrets::ISecrets>();
            return std::make_shared<DataPlatformEndpointConfig>(secrets->Get(SecretKeys::KEndpointDebug),
                                                                secrets->Get(SecretKeys::KEndpointRelease),
                                                                c.Resolve<debug::IDebugService>()->IsDebug());
        })
        .AsSingle();
    context.Bind<engine::DeviceInfo>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<engine::DeviceInfo>(
                c.Resolve<engine::AppDirectories>()->InstallIdFile(),
                std::make_shared<foundation::logging::LoggerEngineLogSink>(c.Resolve<ILogger>()));
        })
        .AsSingle();
    // The id and version are copied into the closure, so the factory does not need this installer
    // to be alive when it runs.
    context.Bind<telemetry::IClientMetadata>()
        .FromMethod([appId = appId_, version = appVersion_](di::Context& c) {
            return std::make_shared<ClientMetadata>(c.Resolve<IPreferences>(), appId, version);
        })
        .AsSingle();
    context.Bind<telemetry::IDeviceMetadata>()
        .FromMethod([appId = appId_](di::Context& c) {
            // The probe is resolved once and held by the closure, but Current() is asked on each
            // call, so the metadata can follow a connection that changes during the run.
            auto probe = c.Resolve<engine::ReachabilityProbe>();
            return std::make_shared<DeviceMetadata>(c.Resolve<engine::DeviceInfo>(), appId,
                                                    [probe] { return probe->Current(); });
        })
        .AsSingle();
    context.Bind<telemetry::ITechnicalHealthProvider>().To<TechnicalHealthMetaDataService>().AsSingle();
    context.Bind<telemetry::IProgressMetadataService>().To<ProgressMetadataService>().AsSingle();
    context.Bind<telemetry::IAttributionMetadata>()
        .FromMethod([](di::Context& c) {
            // The desktop attribution SDK's id of this installation.
            auto device = c.Resolve<engine::DeviceInfo>();
            // The id is worked out from the install id when the closure is called, not here; the
            // captured pointer keeps the device info alive until then.
            return std::make_shared<AttributionMetadata>(c.Resolve<IPreferences>(), [device] {
                return platform::sdks::DesktopAttributionSdk::AttributionIdFor(device->InstallId());
            });
        })
        .AsSingle();
    context.Bind<telemetry::IAbTestMetadataService>().To<AbTestingMetadataService>().AsSingle();
    context.Bind<SessionStartRecord>()
        .FromMethod([](di::Context& c) {
            const auto config = c.Resolve<shell::services::sessions::ISessionConfig>();
            auto record = std::make_shared<SessionStartRecord>(
                std::chrono::seconds(config->MinInactiveTimeForNewSessionStartSeconds()),
                c.Resolve<platform::rx::IScheduler>());
            // The subscription holds the record weakly, so it does not keep the record alive, and
            // a pause change after the record is gone does nothing. The disposer becomes the
            // subscription's owner, since this factory returns only the record.
            std::weak_ptr<SessionStartRecord> weak = record;
            c.Resolve<foundation::lifetime::IDisposer>()->Add(
                c.Resolve<foundation::events::IDispatcher>()->OnPauseChanged().Subscribe([weak](bool paused) {
                    if (auto target = weak.lock()) {
                        paused ? target->OnPaused() : target->OnResumed();
                    }
                }));
            return record;
        })
        .AsSingle();
    context.Bind<TelemetryRunner>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<TelemetryRunner>(
                c.Resolve<engine::Engine>(),
                std::make_shared<foundation::logging::LoggerEngineLogSink>(c.Resolve<ILogger>()));
        })
        .AsSingle();
    context.Bind<telemetry::IDataPlatformSdk>()
        .FromMethod([](di::Context& c) -> std::shared_ptr<telemetry::IDataPlatformSdk> {
            // The game log keeps errors only; the engine's log tells whether telemetry runs.
            auto& log = foundation::logging::EngineLog::Sink();
            const auto secrets = c.Resolve<secrets::ISecrets>();
            const std::string endpoint = c.Resolve<IDataPlatformEndpointConfig>()->GetEndpointUrl();
            // Consent is tested before the secrets, so a player who has not agreed gets that
            // reason in the log even when the endpoint is missing too. Both early returns come
            // before the runner is resolved, so this factory sets up no frame hook for telemetry
            // that is off.
            if (!c.Resolve<consent::OutsideServicesConsent>()->Allowed()) {
                log.Info("Telemetry is off: the player has not agreed to the outside services");
                return std::make_shared<telemetry::NullDataPlatformSdk>();
            }
            if (!secrets->IsConfigured() || endpoint.empty()) {
                log.Info("Telemetry is off: no secrets file names the endpoint service for this build");
                return std::make_shared<telemetry::NullDataPlatformSdk>();
            }
            // The secrets are written into a copy, which keeps them out of the bound config that
            // other code may resolve.
            telemetry::DataPlatformConfig config = *c.Resolve<telemetry::DataPlatformConfig>();
            config.IpStackAccessKey = secrets->Get(SecretKeys::KGeolocationAccessKey);
            // An empty entry keeps the address already in the config; only a filled one replaces
            // it.
            if (const auto& url = secrets->Get(SecretKeys::KGeolocationUrl); !url.empty()) {
                config.GeolocationUrl = url;
            }
            config.TrustedCertificatesFile = secrets->Get(SecretKeys::KTrustedCertificates);
            // The web client and the scheduler must come from the same runner: its frame step is
            // what advances the timers and pumps the requests.
            auto runner = c.Resolve<TelemetryRunner>();
            auto web = std::make_shared<telemetry::WebRequestClient>(runner->Web(), runner->Scheduler(),
                                                                     config.TrustedCertificatesFile);
            auto network = c.Resolve<shell::services::network::INetworkConnectionService>();
            telemetry::DataPlatformSdk::Platform machine{
                web, runner->Scheduler(),
                std::make_shared<telemetry::TelemetryPreferences>(c.Resolve<engine::PreferenceStore>()),
                c.Resolve<engine::AppDirectories>()->DataDirectory()};
            // The framework gets the address of the network service's connection value, not a
            // copy, so that service must outlive it. The pointer returned below ensures this
            // through its deleter, which first releases the framework and only then, when the
            // closure itself is destroyed, the network service and the runner.
            auto sdk = std::make_shared<telemetry::DataPlatformSdk>(
                endpoint, &config, &network->IsConnected(), c.Resolve<telemetry::IDataPlatformLogger>(),
                c.Resolve<telemetry::IClientMetadata>(), c.Resolve<telemetry::IDeviceMetadata>(),
                c.Resolve<telemetry::IProgressMetadataService>(),
                c.Resolve<telemetry::IAttributionMetadata>(), c.Resolve<telemetry::IAbTestMetadataService>(),
                c.Resolve<telemetry::ITechnicalHealthProvider>(), nullptr, machine);
            log.Info("Telemetry is on: events go to the event hub");
            // The network service and the runner outlive nothing the framework holds on to.
            return std::shared_ptr<telemetry::IDataPlatformSdk>(
                sdk.get(), [sdk, network, runner](telemetry::IDataPlatformSdk*) mutable { sdk.reset(); });
        })
        .AsSingle();
}

}  // namespace corvalla::outside::analytics
