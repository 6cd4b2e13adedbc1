#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "outside/telemetry/IEndpointFetcher.h"
#include "outside/telemetry/IEventHubClient.h"
#include "outside/telemetry/IRetryPolicy.h"
#include "outside/telemetry/IWebRequestClient.h"
#include "outside/telemetry/TimeoutHelper.h"
#include "platform/engine/WebRequest.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::outside::telemetry {

// Delivers one event per POST to "{hub}/messages?timeout=60&api-version=2014-01", with the
// endpoint's token. A network failure without an answer is retried inside the send with
// exponential waits while the 60-second deadline allows; an HTTP error or a time-out ends the
// send at once, and a 401 or 403 also drops the endpoint so that a new one is fetched. Both the
// request's time-out and the deadline are the operation time-out (60 seconds).
class EventHubClient final : public IEventHubClient, public std::enable_shared_from_this<EventHubClient> {
public:
    static constexpr std::string_view KSendMessagePath = "messages";
    static constexpr std::string_view KSendMessageQueryParameters = "?timeout=60&api-version=2014-01";
    static constexpr std::string_view KContentType = "application/json;type=entry;charset=utf-8";
    static constexpr std::chrono::seconds DefaultOperationTimeout{60};

    static std::shared_ptr<EventHubClient> Create(
        std::shared_ptr<IEndpointFetcher> endpointFetcher,
        std::shared_ptr<platform::rx::IScheduler> scheduler,
        const platform::rx::IReadOnlyReactiveProperty<bool>& isOnline,
        std::shared_ptr<IRetryPolicy> retryPolicy, std::shared_ptr<IWebRequestClient> web,
        std::chrono::milliseconds operationTimeout = DefaultOperationTimeout);
    ~EventHubClient() override { subscriptions_.Dispose(); }

    const platform::rx::IReadOnlyReactiveProperty<bool>& Available() const override { return available_; }
    platform::rx::Observable<std::string> SendMessage(EventDto& dto) override;

private:
    struct EventRecord {
        std::string EventId;
        std::string SerializedPayload;
    };

    EventHubClient(std::shared_ptr<IEndpointFetcher> endpointFetcher,
                   std::shared_ptr<platform::rx::IScheduler> scheduler,
                   std::shared_ptr<IRetryPolicy> retryPolicy, std::shared_ptr<IWebRequestClient> web,
                   std::chrono::milliseconds operationTimeout);
    void Start(const platform::rx::IReadOnlyReactiveProperty<bool>& isOnline);
    void UpdateEndpoint(const EndpointPtr& endpoint);
    void UpdateAvailable();
    platform::rx::Observable<std::string> Attempt(std::shared_ptr<const EventRecord> record,
                                                  std::shared_ptr<TimeoutHelper> deadline);
    std::shared_ptr<TimeoutHelper> NewDeadline() const;
    std::exception_ptr ProcessWwwException(std::exception_ptr error, const EndpointPtr& endpoint);

    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<IRetryPolicy> retryPolicy_;
    std::shared_ptr<IEndpointFetcher> endpointFetcher_;
    std::shared_ptr<IWebRequestClient> observableWww_;
    std::chrono::milliseconds operationTimeout_;
    EndpointPtr endpoint_;
    std::string hubUrl_;
    platform::engine::HttpHeaders requestHeaders_;
    bool endpointIsValid_ = false;
    bool isOnline_ = false;
    platform::rx::ReactiveProperty<bool> available_{false};
    platform::rx::CompositeDisposable subscriptions_;
};

}  // namespace corvalla::outside::telemetry
