#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "outside/telemetry/IDataPlatformPayload.h"

namespace corvalla::outside::telemetry {

// The game's way to send an analytics event. A publish never fails towards the caller: the event
// is cached and delivered when it can be; a payload that cannot be sent (a number that is not
// finite, a payload that is no JSON object) is refused with an Error line.
class IDataPlatformSdk {
public:
    virtual ~IDataPlatformSdk() = default;
    virtual void Publish(const IDataPlatformPayload& payload) = 0;
    virtual void Publish(const std::string& eventName, const nlohmann::ordered_json& payload) = 0;
};

}  // namespace corvalla::outside::telemetry
