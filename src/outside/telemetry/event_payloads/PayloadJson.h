/*
 * Turns optional values into JSON for the payloads' ToJson methods, so that absence is written as
 * null; an empty set of pairs stays an empty object.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvalla::outside::telemetry::event_payloads {

// Texts by key, in the order they were added (the JSON object keeps it).
using TextPairs = std::vector<std::pair<std::string, std::string>>;

struct PayloadJson {
    template <class T>
    static nlohmann::ordered_json Optional(const std::optional<T>& value) {
        return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    }
    static nlohmann::ordered_json Pairs(const std::optional<TextPairs>& pairs) {
        if (!pairs) {
            return nullptr;
        }
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *pairs) {
            // Assignment by key lets a repeated key keep its first place but take its last value:
            // a=1, b=2, a=3 gives {a:3, b:2}.
            json[key] = value;
        }
        return json;
    }
};

}  // namespace corvalla::outside::telemetry::event_payloads
