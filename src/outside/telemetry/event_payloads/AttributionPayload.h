/*
 * Carries one optional text under the key AttributionData; the text is moved in, kept as given,
 * and becomes null in the body when there is none.
 */
#pragma once

#include "outside/telemetry/DataPlatformEventName.h"
#include "outside/telemetry/IDataPlatformPayload.h"
#include "outside/telemetry/event_payloads/PayloadJson.h"

namespace corvalla::outside::telemetry::event_payloads {

// The install's attribution data as the attribution SDK reported it.
struct AttributionPayload final : IDataPlatformPayload {
    explicit AttributionPayload(std::optional<std::string> attributionData)
        : AttributionData(std::move(attributionData)) {}

    std::optional<std::string> AttributionData;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::Attribution);
    }
    nlohmann::ordered_json ToJson() const override {
        // The text is written as one JSON string even if it holds JSON itself, so its quotes are
        // escaped when serialised.
        return nlohmann::ordered_json{{"AttributionData", PayloadJson::Optional(AttributionData)}};
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads
