/*
 * Converts both float vector types with one class, so it implements the untyped interface and
 * picks the type at run time. CanConvert sets which types may reach Write and Read, and both treat
 * whatever is not a Vector2 as a Vector3. A type accepted there without its own branch would be
 * cast to the wrong class.
 */
#include "shell/savegame/json/JsonVectorConverter.h"

#include <cmath>
#include <string>

#include "shell/savegame/json/SavegameJsonError.h"

namespace corvalla::shell::savegame::json {
namespace {

using platform::core::Vector2;
using platform::core::Vector3;

const std::type_index Vector2Type(typeid(Vector2));
const std::type_index Vector3Type(typeid(Vector3));

void WriteComponent(Json& json, const char* name, float value) {
    // The JSON library prints NaN and infinity as null, and ReadComponent would turn that null
    // into 0 on loading.
    if (!std::isfinite(value)) {
        throw SavegameJsonError(std::string("refusing to write the non-finite vector component \"") + name +
                                "\"");
    }
    json[name] = value;
}

float ReadComponent(const Json& json, const char* name) {
    if (json.is_null()) {
        return 0.0f;
    }
    const auto member = json.find(name);
    // A null component counts as a missing one, so {"x": 2, "y": null} reads as (2, 0).
    if (member == json.end() || member->is_null()) {
        return 0.0f;
    }
    if (!member->is_number()) {
        throw SavegameJsonError(std::string("vector component \"") + name + "\" must be a number");
    }
    return member->get<float>();
}

}  // namespace

bool JsonVectorConverter::CanConvert(std::type_index type) const {
    return type == Vector2Type || type == Vector3Type;
}

Json JsonVectorConverter::Write(std::type_index type, const void* value) const {
    Json json = Json::object();
    if (type == Vector2Type) {
        const auto& vector = *static_cast<const Vector2*>(value);
        WriteComponent(json, "x", vector.x);
        WriteComponent(json, "y", vector.y);
    } else {
        const auto& vector = *static_cast<const Vector3*>(value);
        WriteComponent(json, "x", vector.x);
        WriteComponent(json, "y", vector.y);
        WriteComponent(json, "z", vector.z);
    }
    return json;
}

void JsonVectorConverter::Read(std::type_index type, const Json& json, void* value) const {
    // Null passes this check and becomes 0 for each component in ReadComponent.
    if (!json.is_null() && !json.is_object()) {
        throw SavegameJsonError(std::string("a vector must be an object, not ") + json.type_name());
    }
    if (type == Vector2Type) {
        *static_cast<Vector2*>(value) = Vector2(ReadComponent(json, "x"), ReadComponent(json, "y"));
    } else {
        *static_cast<Vector3*>(value) =
            Vector3(ReadComponent(json, "x"), ReadComponent(json, "y"), ReadComponent(json, "z"));
    }
}

}  // namespace corvalla::shell::savegame::json
