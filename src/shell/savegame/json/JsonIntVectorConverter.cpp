/*
 * Writes an integer vector as an object of two whole numbers and reads it back strictly. ReadValue
 * sorts out null and wrong types, then ReadComponent checks presence, kind and range for each
 * member.
 */
#include "shell/savegame/json/JsonIntVectorConverter.h"

#include <limits>
#include <string>

#include "shell/savegame/json/SavegameJsonError.h"

namespace corvalla::shell::savegame::json {
namespace {

int ReadComponent(const Json& json, const char* name) {
    const auto member = json.find(name);
    if (member == json.end()) {
        throw SavegameJsonError(std::string("an integer vector needs its member \"") + name + "\"");
    }
    // A number written as 3.0 is parsed as floating point and is refused too.
    if (!member->is_number_integer()) {
        throw SavegameJsonError(std::string("member \"") + name +
                                "\" of an integer vector must be an integer");
    }
    // The parser stores non-negative numbers as unsigned, so they are compared as unsigned:
    // 3000000000 is above 2147483647 and fails, where a plain conversion to int would change it.
    const bool fits =
        member->is_number_unsigned()
            ? member->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : member->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                  member->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        throw SavegameJsonError(std::string("member \"") + name + "\" of an integer vector is out of range");
    }
    return member->get<int>();
}

}  // namespace

Json JsonIntVectorConverter::WriteValue(const Vector2Int& value) const {
    Json json = Json::object();
    json["x"] = value.x;
    json["y"] = value.y;
    return json;
}

Vector2Int JsonIntVectorConverter::ReadValue(const Json& json) const {
    if (json.is_null()) {
        return {};
    }
    if (!json.is_object()) {
        throw SavegameJsonError(std::string("an integer vector must be an object, not ") + json.type_name());
    }
    // Braces evaluate from left to right, so a bad x is reported before a bad y.
    return {ReadComponent(json, "x"), ReadComponent(json, "y")};
}

}  // namespace corvalla::shell::savegame::json
