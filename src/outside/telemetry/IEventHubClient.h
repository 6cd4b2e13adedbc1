#pragma once

#include <string>

#include "outside/telemetry/EventDto.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::telemetry {

class IEventHubClient {
public:
    virtual ~IEventHubClient() = default;
    // Online and a valid endpoint.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& Available() const = 0;
    // Posts the event (its send time set now); yields the hub's answer once, or fails with the
    // last error after the retries.
    virtual platform::rx::Observable<std::string> SendMessage(EventDto& dto) = 0;
};

}  // namespace corvalla::outside::telemetry
