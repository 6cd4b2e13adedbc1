#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "shell/savegame/json/SavegameJsonSerializer.h"

namespace corvalla::shell::savegame::json {

// Checks that a savegame file holds every nested record and list its record type declares: each
// must be present, not null, and an object or an array. Plain values may be missing (they keep
// their defaults); their types are the serializer's to check. A file that passes cannot leave a
// feature without its record, whatever the null setting.
struct SavegameShape {
    template <SavegameRecord T>
    static void Require(const Json& json) {
        RequireRecord<T>(json, std::string());
    }

private:
    template <SavegameRecord T>
    static void RequireRecord(const Json& json, const std::string& path) {
        if (!json.is_object()) {
            detail::Fail(path, std::string("expected an object, got ") + json.type_name());
        }
        std::apply([&](const auto&... field) { (RequireField(json, field, path), ...); }, T::Fields());
    }

    template <typename Field>
    static void RequireField(const Json& object, const Field& field, const std::string& path) {
        using V = typename Field::Value;
        if constexpr (SavegameRecord<V> || detail::IsVector<V>::value) {
            const std::string memberPath = detail::MemberPath(path, field.Name);
            const auto member = object.find(field.Name);
            if (member == object.end()) {
                detail::Fail(memberPath, "missing");
            }
            if (member->is_null()) {
                detail::Fail(memberPath, "null");
            }
            RequireValue<V>(*member, memberPath);
        }
    }

    template <typename V>
    static void RequireValue(const Json& json, const std::string& path) {
        if constexpr (SavegameRecord<V>) {
            RequireRecord<V>(json, path);
        } else if constexpr (detail::IsVector<V>::value) {
            if (!json.is_array()) {
                detail::Fail(path, std::string("expected a list, got ") + json.type_name());
            }
            using E = typename V::value_type;
            if constexpr (SavegameRecord<E>) {
                for (std::size_t index = 0; index < json.size(); ++index) {
                    RequireRecord<E>(json[index], detail::ElementPath(path, index));
                }
            }
        }
    }
};

}  // namespace corvalla::shell::savegame::json
