#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corvalla::outside::sdk {

// Attribution data as the game reads it: each member's value as text (texts as they are, other
// values as JSON); a null member has no value.
using AttributionData = std::map<std::string, std::optional<std::string>>;

struct AttributionDataExtensions {
    // The longest text taken from the SDK.
    static constexpr std::size_t KMaxBytes = 64U * 1024U;

    // The members of a JSON object text; nothing for a text that is too long, not JSON, nested too
    // deep or not an object.
    static std::optional<AttributionData> Parse(std::string_view json);
    // "af_status, campaign": what may be logged of the data (its values can identify the player).
    static std::string KeyNames(const AttributionData& data);
};

}  // namespace corvalla::outside::sdk
