#pragma once

#include "platform/core/Vector.h"
#include "shell/savegame/json/IJsonConverter.h"

namespace corvalla::shell::savegame::json {

template <>
struct UsesJsonConverter<platform::core::Vector2> : std::true_type {};
template <>
struct UsesJsonConverter<platform::core::Vector3> : std::true_type {};

// The engine's float vectors as objects of their components: {"x", "y"} and {"x", "y", "z"}.
// A JSON null reads as the zero vector, a missing component as 0; a component that is not
// finite is never written.
class JsonVectorConverter final : public IJsonConverter {
public:
    bool CanConvert(std::type_index type) const override;
    Json Write(std::type_index type, const void* value) const override;
    void Read(std::type_index type, const Json& json, void* value) const override;
};

}  // namespace corvalla::shell::savegame::json
