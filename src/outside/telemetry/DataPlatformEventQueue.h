#pragma once

#include <memory>

#include "outside/telemetry/DataPlatformConfig.h"
#include "outside/telemetry/IDataPlatformLogger.h"
#include "outside/telemetry/IEventCache.h"
#include "outside/telemetry/IEventHubClient.h"
#include "outside/telemetry/IEventQueue.h"
#include "outside/telemetry/IMetadataModel.h"
#include "outside/telemetry/IWebRequestClient.h"
#include "outside/telemetry/TelemetryPreferences.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::telemetry {

// Caches every event at once and sends the cached ones, oldest first, whenever the gate is open:
// online, a valid endpoint and the essential metadata known. A failed send stays cached with its
// retry count raised and goes again at the next publish or opening of the gate.
class DataPlatformEventQueue final : public IEventQueue,
                                     public std::enable_shared_from_this<DataPlatformEventQueue> {
public:
    static std::shared_ptr<DataPlatformEventQueue> Create(std::shared_ptr<IEventHubClient> client,
                                                          std::shared_ptr<IEventCache> cache,
                                                          const DataPlatformConfig& config,
                                                          std::shared_ptr<IMetadataModel> metadata,
                                                          std::shared_ptr<IDataPlatformLogger> logger,
                                                          std::shared_ptr<TelemetryPreferences> preferences,
                                                          std::shared_ptr<IWebRequestClient> timers);
    ~DataPlatformEventQueue() override { subscriptions_.Dispose(); }

    // Builds the envelope (next sequence number, UTC time), fills it and caches it; sends when the
    // gate is open. Cache errors are logged, never thrown.
    void Enqueue(const std::string& eventName, const nlohmann::ordered_json& payload,
                 platform::time::DateTime eventTime) override;

    const platform::rx::IReadOnlyReactiveProperty<bool>& CanSendMessages() const { return canSendMessages_; }

private:
    DataPlatformEventQueue(std::shared_ptr<IEventHubClient> client, std::shared_ptr<IEventCache> cache,
                           std::shared_ptr<IMetadataModel> metadata,
                           std::shared_ptr<IDataPlatformLogger> logger,
                           std::shared_ptr<TelemetryPreferences> preferences);
    void Start(const DataPlatformConfig& config, const std::shared_ptr<IWebRequestClient>& timers);
    bool CanSend(std::vector<std::string>& incompleteProperties);
    void ProcessCache();
    void SendMessage(const EventDto& event, const IEventCache::EventAction& onSuccess,
                     const IEventCache::EventAction& onError);

    std::shared_ptr<IEventHubClient> client_;
    std::shared_ptr<IEventCache> cache_;
    std::shared_ptr<IDataPlatformLogger> logger_;
    std::shared_ptr<IMetadataModel> metadata_;
    std::shared_ptr<TelemetryPreferences> preferences_;
    platform::rx::ReactiveProperty<bool> canSendMessages_{false};
    platform::rx::CompositeDisposable subscriptions_;
};

}  // namespace corvalla::outside::telemetry
