/*
 * Posts each event to the hub over HTTP and, after a failure, tries again for as long as the retry
 * policy grants a wait. Create builds a client and subscribes it to the endpoint and online
 * streams, which keep the hub URL, headers and availability current. SendMessage turns the event
 * into an immutable record; Attempt posts that record on subscription and, after a failure, chains
 * a timer and a further Attempt. Callbacks hold the client weakly, so a send in progress does not
 * keep it alive.
 */
#include "outside/telemetry/EventHubClient.h"

#include <utility>

#include "outside/telemetry/EventHubsException.h"
#include "outside/telemetry/TimeoutHelper.h"
#include "outside/telemetry/WebRequestError.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

namespace rx = platform::rx;

std::shared_ptr<EventHubClient> EventHubClient::Create(std::shared_ptr<IEndpointFetcher> endpointFetcher,
                                                       std::shared_ptr<rx::IScheduler> scheduler,
                                                       const rx::IReadOnlyReactiveProperty<bool>& isOnline,
                                                       std::shared_ptr<IRetryPolicy> retryPolicy,
                                                       std::shared_ptr<IWebRequestClient> web,
                                                       std::chrono::milliseconds operationTimeout) {
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<EventHubClient> client(new EventHubClient(std::move(endpointFetcher),
                                                              std::move(scheduler), std::move(retryPolicy),
                                                              std::move(web), operationTimeout));
    // Subscribing waits until a shared_ptr owns the client, because weak_from_this gives an empty
    // pointer inside the constructor and the callbacks would then do nothing.
    client->Start(isOnline);
    return client;
}

EventHubClient::EventHubClient(std::shared_ptr<IEndpointFetcher> endpointFetcher,
                               std::shared_ptr<rx::IScheduler> scheduler,
                               std::shared_ptr<IRetryPolicy> retryPolicy,
                               std::shared_ptr<IWebRequestClient> web,
                               std::chrono::milliseconds operationTimeout)
    : scheduler_(std::move(scheduler)),
      retryPolicy_(std::move(retryPolicy)),
      endpointFetcher_(std::move(endpointFetcher)),
      observableWww_(std::move(web)),
      operationTimeout_(operationTimeout) {}

void EventHubClient::Start(const rx::IReadOnlyReactiveProperty<bool>& isOnline) {
    // A strong capture would let the client's own subscriptions keep it alive, and the destructor
    // that disposes them would never run.
    std::weak_ptr<EventHubClient> weak = weak_from_this();
    subscriptions_.Add(endpointFetcher_->Endpoint().Subscribe([weak](const EndpointPtr& endpoint) {
        if (auto self = weak.lock()) {
            self->UpdateEndpoint(endpoint);
        }
    }));
    subscriptions_.Add(isOnline.Subscribe([weak](bool online) {
        if (auto self = weak.lock()) {
            self->isOnline_ = online;
            self->UpdateAvailable();
        }
    }));
}

// A null endpoint clears the URL and headers, and the empty URL makes Attempt fail before it
// posts. Availability is updated last, so whoever reacts to it already finds the new URL and
// headers in place.
void EventHubClient::UpdateEndpoint(const EndpointPtr& endpoint) {
    endpoint_ = endpoint;
    hubUrl_ = endpoint ? endpoint->Url : std::string();
    requestHeaders_.clear();
    if (endpoint) {
        requestHeaders_ = {{"Authorization", endpoint->Authorization},
                           {"Content-Type", std::string(KContentType)}};
    }
    endpointIsValid_ = endpointFetcher_->IsEndpointValid(endpoint);
    UpdateAvailable();
}

// Both flags start false, so the client reports itself available only after a valid endpoint and
// an online signal have both arrived.
void EventHubClient::UpdateAvailable() {
    available_.SetValue(endpointIsValid_ && isOnline_);
}

rx::Observable<std::string> EventHubClient::SendMessage(EventDto& dto) {
    // The send time is written into the caller's event before it is serialized, so the posted text
    // carries it. Retries reuse that text and therefore repeat this time, not their own.
    dto.SentEventTimeUtc = platform::time::DateTime::FromTimePoint(scheduler_->Now());
    auto record = std::make_shared<const EventRecord>(EventRecord{dto.EventId, dto.Serialize()});
    // A null deadline lets the first attempt start its clock on subscription, so time between this
    // call and the subscription does not count.
    return Attempt(std::move(record), nullptr);
}

// Rethrows the error to recover its type, then maps it for the retry policy and the subscriber.
// Status 0 becomes a transient communication error, 401 and 403 become UnauthorizedAccessError,
// and anything else, such as a 503, is returned as it came.
std::exception_ptr EventHubClient::ProcessWwwException(std::exception_ptr error,
                                                       const EndpointPtr& endpoint) {
    try {
        std::rethrow_exception(error);
    } catch (const WebRequestError& e) {
        if (e.StatusCode() == 0) {
            return std::make_exception_ptr(EventHubsCommunicationException(e.what(), error));
        }
        if (e.StatusCode() == 401 || e.StatusCode() == 403) {
            // This is the endpoint the failed request was sent with; endpoint_ may have been
            // replaced while the request was running.
            endpointFetcher_->Reject(endpoint);
            return std::make_exception_ptr(UnauthorizedAccessError(e.StatusCode(), e.what()));
        }
        return error;
    } catch (...) {
        return error;
    }
}

std::shared_ptr<TimeoutHelper> EventHubClient::NewDeadline() const {
    return std::make_shared<TimeoutHelper>(operationTimeout_, true, scheduler_);
}

rx::Observable<std::string> EventHubClient::Attempt(std::shared_ptr<const EventRecord> record,
                                                    std::shared_ptr<TimeoutHelper> deadline) {
    std::weak_ptr<EventHubClient> weak = weak_from_this();
    return rx::Observable<std::string>::Create(
        [weak, record, deadline](const rx::ObserverPtr<std::string>& observer) -> rx::DisposablePtr {
            auto self = weak.lock();
            if (!self) {
                observer->OnError(
                    std::make_exception_ptr(EventHubsException(false, "The event hub client is gone")));
                return nullptr;
            }
            auto timeout = deadline ? deadline : self->NewDeadline();
            auto current = std::make_shared<rx::SerialDisposable>();
            // Checked anew on each attempt, so an endpoint dropped during a retry's wait ends the
            // send here with a non-transient error.
            if (self->hubUrl_.empty()) {
                observer->OnError(
                    std::make_exception_ptr(EventHubsException(false, "No event hub endpoint")));
                return nullptr;
            }
            const EndpointPtr endpoint = self->endpoint_;
            const std::string address = self->hubUrl_ + "/" + std::string(KSendMessagePath) +
                                        std::string(KSendMessageQueryParameters);
            // The serial disposable holds whichever step is running, first the POST and later the
            // wait with its next attempt, so one handle can cancel either.
            current->Set(
                self->observableWww_
                    ->Post(address, record->SerializedPayload, self->requestHeaders_, self->operationTimeout_)
                    .Subscribe(
                        [weak, record, observer](const std::string& response) {
                            // The count is cleared before the answer is passed on; an answer that
                            // arrives after the client is gone still reaches the observer.
                            if (auto client = weak.lock()) {
                                client->retryPolicy_->ResetRetryCount(record->EventId);
                            }
                            observer->OnNext(response);
                            observer->OnCompleted();
                        },
                        [weak, record, observer, timeout, current, endpoint](std::exception_ptr error) {
                            auto client = weak.lock();
                            if (!client) {
                                observer->OnError(error);
                                return;
                            }
                            std::exception_ptr mapped = client->ProcessWwwException(error, endpoint);
                            // The failure is counted before the interval is asked for, so the
                            // policy's answer already takes it into account.
                            client->retryPolicy_->IncrementRetryCount(record->EventId);
                            // A retry's deadline began before its wait: with 60 seconds, a
                            // 4-second wait and a failure 1 second into the request, about 55
                            // seconds remain.
                            const auto remaining = timeout->RemainingTime();
                            const auto wait = client->retryPolicy_->GetNextRetryInterval(record->EventId,
                                                                                         mapped, remaining);
                            if (!wait) {
                                observer->OnError(mapped);
                                return;
                            }
                            // The next attempt's deadline starts now, so it includes the wait.
                            auto next = client->NewDeadline();
                            current->Set(
                                client->observableWww_->Timer(*wait)
                                    .SelectMany([weak, record, next](const rx::Unit&) {
                                        // The client may have been destroyed during the wait, so
                                        // it is looked up again before anything is posted.
                                        auto again = weak.lock();
                                        return again ? again->Attempt(record, next)
                                                     : rx::Throw<std::string>(
                                                           std::make_exception_ptr(EventHubsException(
                                                               false, "The event hub client is gone")));
                                    })
                                    .Subscribe([observer](const std::string& r) { observer->OnNext(r); },
                                               [observer](std::exception_ptr e) { observer->OnError(e); },
                                               [observer] { observer->OnCompleted(); }));
                        }));
            // Unsubscribing cancels the running POST or the pending wait, so no further attempt
            // follows.
            return rx::Disposable::Create([current] { current->Dispose(); });
        });
}

}  // namespace corvalla::outside::telemetry
