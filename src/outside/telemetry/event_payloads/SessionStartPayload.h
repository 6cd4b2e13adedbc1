/*
 * Carries nothing but its event name: the body is an empty JSON object and not null, so it is an
 * object like the bodies that have fields.
 */
#pragma once

#include "outside/telemetry/DataPlatformEventName.h"
#include "outside/telemetry/IDataPlatformPayload.h"

namespace corvalla::outside::telemetry::event_payloads {

// A session began: no members, {}.
struct SessionStartPayload final : IDataPlatformPayload {
    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::SessionStart);
    }
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json::object(); }
};

}  // namespace corvalla::outside::telemetry::event_payloads
