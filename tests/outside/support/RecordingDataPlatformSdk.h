/*
 * Collects published events in call order, with both overloads ending in the same list. A typed
 * payload is turned into JSON at the call, so a test compares names and JSON whichever overload
 * was used.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "outside/telemetry/IDataPlatformSdk.h"

namespace corvalla::outside::testing {

// Keeps every published event: its name and payload.
class RecordingDataPlatformSdk final : public telemetry::IDataPlatformSdk {
public:
    using Event = std::pair<std::string, nlohmann::ordered_json>;

    void Publish(const telemetry::IDataPlatformPayload& payload) override {
        events.emplace_back(payload.GetEventName(), payload.ToJson());
    }
    void Publish(const std::string& eventName, const nlohmann::ordered_json& payload) override {
        events.emplace_back(eventName, payload);
    }

    std::vector<Event> events;
};

}  // namespace corvalla::outside::testing
