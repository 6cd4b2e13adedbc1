#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "outside/telemetry/DataPlatformConfig.h"
#include "outside/telemetry/IAbTestMetadataService.h"
#include "outside/telemetry/IAttributionMetadata.h"
#include "outside/telemetry/IClientMetadata.h"
#include "outside/telemetry/ICurrentTimeProvider.h"
#include "outside/telemetry/IDataPlatformLogger.h"
#include "outside/telemetry/IDataPlatformSdk.h"
#include "outside/telemetry/IDeviceMetadata.h"
#include "outside/telemetry/IEventQueue.h"
#include "outside/telemetry/IInstallationMetadata.h"
#include "outside/telemetry/IProgressMetadataService.h"
#include "outside/telemetry/ITechnicalHealthProvider.h"
#include "outside/telemetry/IWebRequestClient.h"
#include "outside/telemetry/TelemetryPreferences.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::telemetry {

class EndpointFetcher;
class EventHubClient;
class MetadataModel;
class EventCache;

// The telemetry framework's facade: it wires the endpoint fetcher, the hub client with its
// retries, the geolocation lookup, the metadata, the cache file and the queue, and publishes
// events into the queue.
class DataPlatformSdk final : public IDataPlatformSdk {
public:
    // What the framework needs of the machine: its web requests and timer, its clock (real time,
    // not the game's scale), the preference store and the persistent data directory.
    struct Platform {
        std::shared_ptr<IWebRequestClient> web;
        std::shared_ptr<platform::rx::IScheduler> scheduler;
        std::shared_ptr<TelemetryPreferences> preferences;
        std::filesystem::path dataDirectory;
        // How long one POST to the hub may take, and the deadline of a send's retries.
        std::chrono::milliseconds sendTimeout{60000};
    };

    // A queue of the caller's (tests).
    DataPlatformSdk(std::shared_ptr<IEventQueue> eventQueue, std::shared_ptr<IDataPlatformLogger> logger,
                    std::shared_ptr<ICurrentTimeProvider> time);
    // Throws ArgumentNullError naming the first missing argument ("dataPlatformUrl" also when
    // empty), ArgumentOutOfRangeError for a bad configuration. installation may be null: the
    // preference-backed one serves.
    DataPlatformSdk(const std::string& dataPlatformUrl, const DataPlatformConfig* config,
                    const platform::rx::IReadOnlyReactiveProperty<bool>* clientIsOnline,
                    std::shared_ptr<IDataPlatformLogger> logger, std::shared_ptr<IClientMetadata> client,
                    std::shared_ptr<IDeviceMetadata> device,
                    std::shared_ptr<IProgressMetadataService> progress,
                    std::shared_ptr<IAttributionMetadata> attribution,
                    std::shared_ptr<IAbTestMetadataService> abTestMetadataService,
                    std::shared_ptr<ITechnicalHealthProvider> techHealth,
                    std::shared_ptr<IInstallationMetadata> installation, const Platform& machine);
    ~DataPlatformSdk() override;

    void Publish(const IDataPlatformPayload& payload) override;
    void Publish(const std::string& eventName, const nlohmann::ordered_json& payload) override;

    const std::shared_ptr<EndpointFetcher>& Fetcher() const { return endpointFetcher_; }
    const std::shared_ptr<EventHubClient>& HubClient() const { return eventHubClient_; }
    const std::shared_ptr<MetadataModel>& Metadata() const { return metadata_; }
    const std::shared_ptr<EventCache>& Cache() const { return cache_; }

private:
    std::shared_ptr<IDataPlatformLogger> logger_;
    std::shared_ptr<ICurrentTimeProvider> time_;
    std::shared_ptr<EndpointFetcher> endpointFetcher_;
    std::shared_ptr<EventHubClient> eventHubClient_;
    std::shared_ptr<MetadataModel> metadata_;
    std::shared_ptr<EventCache> cache_;
    std::shared_ptr<IEventQueue> eventQueue_;
};

}  // namespace corvalla::outside::telemetry
