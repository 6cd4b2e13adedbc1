#pragma once

#include <memory>

#include "outside/telemetry/EndpointModel.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::outside::telemetry {

using EndpointPtr = std::shared_ptr<const EndpointModel>;

class IEndpointFetcher {
public:
    virtual ~IEndpointFetcher() = default;
    // The current endpoint; null until one was fetched, and after it was rejected.
    virtual const platform::rx::IReadOnlyReactiveProperty<EndpointPtr>& Endpoint() const = 0;
    // Present and valid for more than 5 more minutes.
    virtual bool IsEndpointValid(const EndpointPtr& endpoint) const = 0;
    // The hub refused the endpoint's token (401, 403): it is dropped and a new one fetched, once
    // per check period, so a hub that refuses every token is not hammered.
    virtual void Reject(const EndpointPtr& endpoint) = 0;
};

}  // namespace corvalla::outside::telemetry
