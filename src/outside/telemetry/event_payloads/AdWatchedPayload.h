/*
 * Pairs the ad-watched event name with a JSON body of two keys, Success and then ReasonForAd. Both
 * keys are present in each body, so a missing reason reads as null and not as a left-out field.
 */
#pragma once

#include <optional>
#include <string>

#include "outside/telemetry/DataPlatformEventName.h"
#include "outside/telemetry/IDataPlatformPayload.h"

namespace corvalla::outside::telemetry::event_payloads {

// A rewarded video ended: whether it was watched to the end, and where it was offered.
struct AdWatchedPayload final : IDataPlatformPayload {
    AdWatchedPayload(bool success, std::optional<std::string> reasonForAd)
        : Success(success), ReasonForAd(std::move(reasonForAd)) {}

    bool Success;
    std::optional<std::string> ReasonForAd;

    std::string GetEventName() const override {
        return DataPlatformEventNameExtensions::ToString(DataPlatformEventName::AdWatched);
    }
    nlohmann::ordered_json ToJson() const override {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        json["Success"] = Success;
        // Both branches are wrapped as JSON so that the conditional has one type; no reason gives
        // null, while a reason that is present but empty stays a text.
        json["ReasonForAd"] =
            ReasonForAd ? nlohmann::ordered_json(*ReasonForAd) : nlohmann::ordered_json(nullptr);
        return json;
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads
