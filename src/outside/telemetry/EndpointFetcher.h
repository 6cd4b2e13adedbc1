#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "outside/telemetry/IDataPlatformLogger.h"
#include "outside/telemetry/IEndpointFetcher.h"
#include "outside/telemetry/IWebRequestClient.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::outside::telemetry {

// Fetches the hub's endpoint from the endpoint service at start, every 30 minutes and whenever
// the device comes online, while there is none or the current one expires within the hour.
// Overlapping checks share one request. A reply that is no valid endpoint is logged by its length
// only; an HTTP failure is silent (the next check tries again).
class EndpointFetcher final : public IEndpointFetcher, public std::enable_shared_from_this<EndpointFetcher> {
public:
    static constexpr std::chrono::hours MinimalTokenTimeUntilUpdate{1};
    static constexpr std::chrono::minutes MinimalTimeRemainingUntilInvalid{5};
    static constexpr std::chrono::minutes TokenCheckTimeout{30};

    // Made with Create: its timers need a weak handle to it.
    static std::shared_ptr<EndpointFetcher> Create(
        std::string endpointUrl, const platform::rx::IReadOnlyReactiveProperty<bool>& clientIsOnline,
        std::shared_ptr<platform::rx::IScheduler> scheduler, std::shared_ptr<IWebRequestClient> web,
        std::shared_ptr<IDataPlatformLogger> logger);
    ~EndpointFetcher() override;

    const platform::rx::IReadOnlyReactiveProperty<EndpointPtr>& Endpoint() const override {
        return endpoint_;
    }
    bool IsEndpointValid(const EndpointPtr& endpoint) const override;
    void Reject(const EndpointPtr& endpoint) override;
    void Dispose();

    bool IsFetching() const { return fetching_; }

private:
    EndpointFetcher(std::string endpointUrl, std::shared_ptr<platform::rx::IScheduler> scheduler,
                    std::shared_ptr<IWebRequestClient> web, std::shared_ptr<IDataPlatformLogger> logger);
    void Start(const platform::rx::IReadOnlyReactiveProperty<bool>& clientIsOnline);
    void CheckEndpoint();
    bool ShouldUpdateEndpoint() const;
    void GetEndpoint();
    void OnReply(const std::string& reply);

    std::string endpointUrl_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<IWebRequestClient> web_;
    std::shared_ptr<IDataPlatformLogger> logger_;
    platform::rx::CompositeDisposable disposer_;
    platform::rx::SerialDisposable fetch_;
    platform::rx::ReactiveProperty<EndpointPtr> endpoint_{EndpointPtr()};
    bool fetching_ = false;
    bool refetchedAfterRejection_ = false;
};

}  // namespace corvalla::outside::telemetry
