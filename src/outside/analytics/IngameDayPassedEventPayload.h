#pragma once

#include <cstdint>
#include <string>

#include "outside/telemetry/IDataPlatformPayload.h"

namespace corvalla::outside::analytics {

// An in-game day passed: the days counted so far.
struct IngameDayPassedEventPayload final : telemetry::IDataPlatformPayload {
    explicit IngameDayPassedEventPayload(std::uint32_t value) : Days(std::move(value)) {}

    std::uint32_t Days;

    std::string GetEventName() const override { return "IngameDayPassed"; }
    nlohmann::ordered_json ToJson() const override { return nlohmann::ordered_json{{"Days", Days}}; }
};

}  // namespace corvalla::outside::analytics
