/*
 * Accepts an event as a name, a JSON payload and a time; the caller passes the time, so it can
 * differ from the moment of queueing.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

class IEventQueue {
public:
    virtual ~IEventQueue() = default;
    virtual void Enqueue(const std::string& eventName, const nlohmann::ordered_json& payload,
                         platform::time::DateTime eventTime) = 0;
};

}  // namespace corvalla::outside::telemetry
