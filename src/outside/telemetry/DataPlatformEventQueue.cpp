/*
 * Takes each event through the cache: Enqueue stores it, and ProcessCache hands cached events to
 * SendMessage, so even an event published while the gate is open is sent from the cache. The gate,
 * canSendMessages_, joins the hub client's availability with the completeness of the metadata.
 * ProcessCache runs when the gate opens and after an event is cached while it is open. Each send
 * ends by calling one of the cache's two actions. Callbacks hold the queue weakly, so a waiting
 * timer or send does not keep it alive.
 */
#include "outside/telemetry/DataPlatformEventQueue.h"

#include <utility>

#include "platform/rx/SerialDisposable.h"

namespace corvalla::outside::telemetry {

namespace rx = platform::rx;

// Works in two steps because weak_from_this is empty until a shared_ptr owns the object, so the
// constructor could not make the subscriptions itself.
std::shared_ptr<DataPlatformEventQueue> DataPlatformEventQueue::Create(
    std::shared_ptr<IEventHubClient> client, std::shared_ptr<IEventCache> cache,
    const DataPlatformConfig& config, std::shared_ptr<IMetadataModel> metadata,
    std::shared_ptr<IDataPlatformLogger> logger, std::shared_ptr<TelemetryPreferences> preferences,
    std::shared_ptr<IWebRequestClient> timers) {
    std::shared_ptr<DataPlatformEventQueue> queue(new DataPlatformEventQueue(
        std::move(client), std::move(cache), std::move(metadata), std::move(logger), std::move(preferences)));
    queue->Start(config, timers);
    return queue;
}

DataPlatformEventQueue::DataPlatformEventQueue(std::shared_ptr<IEventHubClient> client,
                                               std::shared_ptr<IEventCache> cache,
                                               std::shared_ptr<IMetadataModel> metadata,
                                               std::shared_ptr<IDataPlatformLogger> logger,
                                               std::shared_ptr<TelemetryPreferences> preferences)
    : client_(std::move(client)),
      cache_(std::move(cache)),
      logger_(std::move(logger)),
      metadata_(std::move(metadata)),
      preferences_(std::move(preferences)) {}

void DataPlatformEventQueue::Start(const DataPlatformConfig& config,
                                   const std::shared_ptr<IWebRequestClient>& timers) {
    std::weak_ptr<DataPlatformEventQueue> weak = weak_from_this();
    // Both sides must be true: available with incomplete metadata gives false, and the events wait
    // in the cache.
    subscriptions_.Add(rx::CombineLatest(rx::AsObservable(client_->Available()),
                                         rx::AsObservable(metadata_->Complete()),
                                         [](bool available, bool complete) { return available && complete; })
                           .Subscribe([weak](bool open) {
                               if (auto self = weak.lock()) {
                                   self->canSendMessages_.SetValue(open);
                               }
                           }));
    // Only an opening starts a pass over the cache; the value false is filtered out.
    subscriptions_.Add(canSendMessages_.Where([](bool open) { return open; }).Subscribe([weak](bool) {
        if (auto self = weak.lock()) {
            self->ProcessCache();
        }
    }));
    // Apart from this timer, the queue checks the metadata only when an event is enqueued. Without
    // it, a session that publishes nothing more would get no further check from here.
    subscriptions_.Add(timers->Timer(std::chrono::seconds(config.MetadataCheckIntervalSeconds))
                           .Subscribe([weak](const rx::Unit&) {
                               if (auto self = weak.lock()) {
                                   self->metadata_->CheckComplete();
                               }
                           }));
}

void DataPlatformEventQueue::Enqueue(const std::string& eventName, const nlohmann::ordered_json& payload,
                                     platform::time::DateTime eventTime) {
    // JSON has no form for NaN or infinity. The test comes before a sequence number is drawn, so a
    // refused event uses none up.
    if (EventDto::HasNonFiniteNumber(payload)) {
        logger_->Error(
            "The " + eventName + " event is not sent: its payload holds a number that is not finite",
            nullptr);
        return;
    }
    bool saved = true;
    const std::int64_t sequence = preferences_->NextSequenceNumber(&saved);
    // A failed save is only logged; the event goes on with the number it was given.
    if (!saved) {
        logger_->Error("The telemetry sequence counter could not be saved", nullptr);
    }
    EventDto dto(eventName, eventTime, payload, sequence);
    metadata_->Populate(dto);
    metadata_->UpdateEssential(dto);
    if (logger_->IsDebugEnabled()) {
        logger_->Debug("Caching " + eventName + " event with content: " + dto.Serialize());
    }
    // The event must be in the cache before any send starts, since ProcessCache takes its events
    // from there. If this fails there is nothing to send, and Enqueue ends.
    try {
        cache_->AddOrUpdate(dto);
    } catch (const std::exception&) {
        logger_->Error("The " + eventName + " event could not be cached and is lost",
                       std::current_exception());
        return;
    }
    std::vector<std::string> incomplete;
    // CanSend checks the metadata first and reads the gate afterwards, so an opening caused by
    // that check already counts. It also collects the missing names for the debug line below.
    if (CanSend(incomplete)) {
        ProcessCache();
    }
    if (!metadata_->Complete().Value() && logger_->IsDebugEnabled()) {
        std::string names;
        for (const std::string& name : incomplete) {
            names += (names.empty() ? "" : ", ") + name;
        }
        logger_->Debug("Incomplete essential metadata: " + names);
    }
}

bool DataPlatformEventQueue::CanSend(std::vector<std::string>& incompleteProperties) {
    metadata_->CheckComplete(incompleteProperties);
    return canSendMessages_.Value();
}

void DataPlatformEventQueue::ProcessCache() {
    std::weak_ptr<DataPlatformEventQueue> weak = weak_from_this();
    try {
        // The two actions come from the cache and are passed on to SendMessage. Once the queue is
        // gone, the handler does nothing and calls neither.
        cache_->ProcessEvents([weak](const EventDto& event, IEventCache::EventAction onSuccess,
                                     IEventCache::EventAction onError) {
            if (auto self = weak.lock()) {
                self->SendMessage(event, onSuccess, onError);
            }
        });
    } catch (const std::exception&) {
        logger_->Error("The event cache could not be read; the events wait for the next try",
                       std::current_exception());
    }
}

void DataPlatformEventQueue::SendMessage(const EventDto& event, const IEventCache::EventAction& onSuccess,
                                         const IEventCache::EventAction& onError) {
    // The callbacks may run after this method returns, when the reference to event may no longer
    // hold, so they share a copy.
    auto dto = std::make_shared<EventDto>(event);
    if (logger_->IsDebugEnabled()) {
        logger_->Debug("Sending " + dto->EventName + " event with content: " + dto->Serialize());
    }
    // Filled again at sending, because the event may have been cached before the essential
    // metadata was known.
    metadata_->UpdateEssential(*dto);
    auto holder = std::make_shared<rx::SerialDisposable>();
    std::weak_ptr<DataPlatformEventQueue> weak = weak_from_this();
    // Ends one send: takes its holder out of subscriptions_, so finished sends do not pile up
    // there, and clears it. The subscription's callbacks own the holder through this lambda, so
    // clearing also breaks that circle.
    auto finish = [weak, holder] {
        if (auto self = weak.lock()) {
            self->subscriptions_.Remove(holder);
        }
        holder->Clear();
    };
    // Added before subscribing, because the send may finish inside Subscribe. Added afterwards,
    // the holder would miss its own removal and stay in the list.
    subscriptions_.Add(holder);
    holder->Set(client_->SendMessage(*dto).Take(1).Subscribe(
        [weak, dto, onSuccess, finish](const std::string&) {
            // The queue is needed only for logging; onSuccess runs even when it is gone.
            auto self = weak.lock();
            try {
                onSuccess(*dto);
            } catch (const std::exception&) {
                // Sent but still cached: it goes again later, with the same id.
                if (self) {
                    self->logger_->Error(
                        "The delivered " + dto->EventName + " event could not be removed from the cache",
                        std::current_exception());
                }
            }
            finish();
        },
        [weak, dto, onError, finish](std::exception_ptr) {
            auto self = weak.lock();
            if (self && self->logger_->IsDebugEnabled()) {
                self->logger_->Debug("Failed to send event " + dto->EventId);
            }
            // Raised before onError, so the cache receives the new count: an event that failed
            // twice before is passed on with 3.
            dto->AmountOfSentRetries += 1;
            try {
                onError(*dto);
            } catch (const std::exception&) {
                if (self) {
                    self->logger_->Error("The " + dto->EventName + " event's retry count could not be cached",
                                         std::current_exception());
                }
            }
            finish();
        }));
}

}  // namespace corvalla::outside::telemetry
