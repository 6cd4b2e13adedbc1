/*
 * Flattens a JSON object into a sorted map of texts and lists that map's keys for logging.
 */
#include "outside/sdk/AttributionData.h"

#include <nlohmann/json.hpp>

#include "platform/core/BoundedInput.h"

namespace corvalla::outside::sdk {

std::optional<AttributionData> AttributionDataExtensions::Parse(std::string_view json) {
    // The length is tested first, so an oversized text skips the nesting check; both run before
    // the parser, whose work they bound.
    if (json.size() > KMaxBytes || platform::core::BoundedInput::JsonNestsDeeperThan(json)) {
        return std::nullopt;
    }
    // With exceptions off, malformed text comes back as a discarded value.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::nullopt;
    }
    AttributionData data;
    for (const auto& [key, value] : document.items()) {
        if (value.is_null()) {
            data.emplace(key, std::nullopt);
        } else if (value.is_string()) {
            data.emplace(key, value.get<std::string>());
        } else {
            // The number 5 becomes "5", true becomes "true".
            data.emplace(key, value.dump());
        }
    }
    return data;
}

std::string AttributionDataExtensions::KeyNames(const AttributionData& data) {
    std::string names;
    for (const auto& [key, value] : data) {
        if (!names.empty()) {
            names += ", ";
        }
        names += key;
    }
    return names;
}

}  // namespace corvalla::outside::sdk
