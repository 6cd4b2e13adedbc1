#pragma once

#include "shell/savegame/json/IJsonConverter.h"
#include "shell/savegame/json/Vector2Int.h"

namespace corvalla::shell::savegame::json {

template <>
struct UsesJsonConverter<Vector2Int> : std::true_type {};

// {"x": x, "y": y}. A JSON null reads as (0, 0); an object needs both members as integers.
class JsonIntVectorConverter final : public JsonConverter<Vector2Int> {
protected:
    Json WriteValue(const Vector2Int& value) const override;
    Vector2Int ReadValue(const Json& json) const override;
};

}  // namespace corvalla::shell::savegame::json
