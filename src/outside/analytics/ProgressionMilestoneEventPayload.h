/*
 * Carries one milestone text into a telemetry event whose JSON body has that text as its single
 * field.
 */
#pragma once

#include <cstdint>
#include <string>

#include "outside/telemetry/IDataPlatformPayload.h"

namespace corvalla::outside::analytics {

// A tutorial milestone reached, by its text.
struct ProgressionMilestoneEventPayload final : telemetry::IDataPlatformPayload {
    explicit ProgressionMilestoneEventPayload(std::string value) : ProgressionMilestone(std::move(value)) {}

    std::string ProgressionMilestone;

    std::string GetEventName() const override { return "ProgressionMilestone"; }
    // The text "First table" gives {"ProgressionMilestone":"First table"}; an empty text still
    // yields the field.
    nlohmann::ordered_json ToJson() const override {
        return nlohmann::ordered_json{{"ProgressionMilestone", ProgressionMilestone}};
    }
};

}  // namespace corvalla::outside::analytics
