/*
 * Assembles the telemetry parts and offers Publish as the way in for events. The long constructor
 * checks its arguments, then builds from the bottom up: the endpoint fetcher serves the hub
 * client, the hub client serves the metadata, and the queue uses all of these with the cache.
 * Publish stamps an event with the current time and passes it to the queue, which does the caching
 * and sending. The short constructor takes a finished queue instead and builds nothing.
 */
#include "outside/telemetry/DataPlatformSdk.h"

#include <utility>

#include "outside/telemetry/CurrentTimeProvider.h"
#include "outside/telemetry/DataPlatformEventQueue.h"
#include "outside/telemetry/EndpointFetcher.h"
#include "outside/telemetry/EventCache.h"
#include "outside/telemetry/EventHubClient.h"
#include "outside/telemetry/InstallationDataStore.h"
#include "outside/telemetry/IpStackGeoClient.h"
#include "outside/telemetry/MetadataModel.h"
#include "outside/telemetry/RetryExponential.h"
#include "platform/core/Errors.h"

namespace corvalla::outside::telemetry {

using platform::core::ArgumentNullError;

// The arguments are not checked, and Publish uses all three, so none may be null. No endpoint
// fetcher is set on this path.
DataPlatformSdk::DataPlatformSdk(std::shared_ptr<IEventQueue> eventQueue,
                                 std::shared_ptr<IDataPlatformLogger> logger,
                                 std::shared_ptr<ICurrentTimeProvider> time)
    : logger_(std::move(logger)), time_(std::move(time)), eventQueue_(std::move(eventQueue)) {}

DataPlatformSdk::DataPlatformSdk(const std::string& dataPlatformUrl, const DataPlatformConfig* config,
                                 const platform::rx::IReadOnlyReactiveProperty<bool>* clientIsOnline,
                                 std::shared_ptr<IDataPlatformLogger> logger,
                                 std::shared_ptr<IClientMetadata> client,
                                 std::shared_ptr<IDeviceMetadata> device,
                                 std::shared_ptr<IProgressMetadataService> progress,
                                 std::shared_ptr<IAttributionMetadata> attribution,
                                 std::shared_ptr<IAbTestMetadataService> abTestMetadataService,
                                 std::shared_ptr<ITechnicalHealthProvider> techHealth,
                                 std::shared_ptr<IInstallationMetadata> installation,
                                 const Platform& machine) {
    // All checks come before the first part is built, so a bad argument throws before any
    // subscription or timer is started. An empty address is reported like a missing one. The
    // installation metadata is left out of the checks, as it may be null.
    if (dataPlatformUrl.empty()) {
        throw ArgumentNullError("dataPlatformUrl");
    }
    if (config == nullptr) {
        throw ArgumentNullError("config");
    }
    if (!client) {
        throw ArgumentNullError("client");
    }
    if (!device) {
        throw ArgumentNullError("device");
    }
    if (!progress) {
        throw ArgumentNullError("progress");
    }
    if (!attribution) {
        throw ArgumentNullError("attribution");
    }
    if (!logger) {
        throw ArgumentNullError("logger");
    }
    if (!abTestMetadataService) {
        throw ArgumentNullError("abTestMetadataService");
    }
    if (!techHealth) {
        throw ArgumentNullError("techHealth");
    }
    if (clientIsOnline == nullptr) {
        throw ArgumentNullError("clientIsOnline");
    }
    if (!machine.web || !machine.scheduler || !machine.preferences) {
        throw ArgumentNullError("machine");
    }
    // Must come before the settings are used below: among other things it makes sure that the
    // cache file name is a plain one.
    config->Validate();
    // The parameter is empty after this move, so the code below passes logger_ on.
    logger_ = std::move(logger);
    time_ = std::make_shared<CurrentTimeProvider>(machine.scheduler);
    auto geoClient = std::make_shared<IpStackGeoClient>(logger_, config->IpStackAccessKey,
                                                        config->GeolocationUrl, machine.web, time_);
    endpointFetcher_ =
        EndpointFetcher::Create(dataPlatformUrl, *clientIsOnline, machine.scheduler, machine.web, logger_);
    auto retryPolicy = std::make_shared<RetryExponential>(*config);
    eventHubClient_ = EventHubClient::Create(endpointFetcher_, machine.scheduler, *clientIsOnline,
                                             retryPolicy, machine.web, machine.sendTimeout);
    // Without installation metadata from the caller, a store over the same preferences as the
    // queue's sequence counter takes its place.
    if (!installation) {
        installation = std::make_shared<InstallationDataStore>(machine.preferences);
    }
    // The values are matched by position, so their order has to follow the type that Create
    // expects.
    metadata_ = MetadataModel::Create({client, device, installation, attribution, progress, geoClient,
                                       abTestMetadataService, techHealth, eventHubClient_, time_});
    // The plain name checked by Validate keeps the cache file directly inside the data directory.
    cache_ = std::make_shared<EventCache>(machine.dataDirectory / config->EventCacheFileName, logger_,
                                          config->MaxCachedEvents, config->MaxEventBytes);
    // Built last, because Create subscribes to the hub client and the metadata at once and may
    // start sending from the cache.
    eventQueue_ = DataPlatformEventQueue::Create(eventHubClient_, cache_, *config, metadata_, logger_,
                                                 machine.preferences, machine.web);
}

DataPlatformSdk::~DataPlatformSdk() {
    // Empty when the object was made from a finished queue.
    if (endpointFetcher_) {
        endpointFetcher_->Dispose();
    }
}

void DataPlatformSdk::Publish(const IDataPlatformPayload& payload) {
    Publish(payload.GetEventName(), payload.ToJson());
}

void DataPlatformSdk::Publish(const std::string& eventName, const nlohmann::ordered_json& payload) {
    // Tested first so that the payload is not turned into text when debug logging is off.
    if (logger_->IsDebugEnabled()) {
        // With the replace handler, invalid UTF-8 in the payload becomes a replacement character;
        // the default handler would throw, and a log line would stop the event.
        logger_->Debug("Enqueuing Data Platform " + eventName + " event, content: " +
                       payload.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }
    // The time is taken now, not at sending, so an event that waits in the cache keeps the moment
    // it was published.
    eventQueue_->Enqueue(eventName, payload, time_->NowUtcDateTime());
}

}  // namespace corvalla::outside::telemetry
