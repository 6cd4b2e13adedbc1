#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Errors.h"
#include "platform/time/DateTime.h"

// JSON form of dates: the ISO 8601 text of DateTime::ToIsoString ("2024-03-05T14:07:09.123Z"),
// read back with DateTime::TryParse. Include this header where a record with a DateTime field
// is converted with nlohmann::json; the functions are found by argument-dependent lookup.
namespace corvalla::platform::time {

template <class Json>
void to_json(Json& json, const DateTime& value) {  // NOLINT(readability-identifier-naming): nlohmann's hook
    json = value.ToIsoString();
}

template <class Json>
void from_json(const Json& json, DateTime& value) {  // NOLINT(readability-identifier-naming): nlohmann's hook
    if (!json.is_string()) {
        throw core::ArgumentError("Expected a date text, got JSON " + std::string(json.type_name()) + ".");
    }
    const auto parsed = DateTime::TryParse(json.template get_ref<const std::string&>());
    if (!parsed) {
        throw core::ArgumentError("Not an ISO 8601 date: \"" + json.template get_ref<const std::string&>() +
                                  "\".");
    }
    value = *parsed;
}

}  // namespace corvalla::platform::time
