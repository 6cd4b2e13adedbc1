#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "shell/savegame/json/IJsonConverter.h"

namespace corvalla::shell::savegame::json {

// What a field holding none (an empty std::optional) or a JSON null does.
enum class NullValueHandling : int {
    // Written as null; a null in the file sets the field to none, and is an error for a field
    // that cannot be none.
    Include = 0,
    // Not written; a null in the file leaves the field as it is.
    Ignore = 1,
};

// What a key that matches no field of its record does when reading.
enum class UnknownMemberHandling : int {
    Ignore = 0,
    Error = 1,
};

// How nested records and lists are filled when reading.
enum class ObjectCreationHandling : int {
    // Into the objects the record already holds: a list is appended to, a record is filled in.
    Reuse = 0,
    // Every nested record and list is made anew from the file and replaces what was there.
    Replace = 1,
};

struct JsonSerializerSettings {
    NullValueHandling NullValues = NullValueHandling::Include;
    UnknownMemberHandling UnknownMembers = UnknownMemberHandling::Ignore;
    ObjectCreationHandling ObjectCreation = ObjectCreationHandling::Reuse;
    // Consulted in order for the engine value types (vectors); the first that converts a type wins.
    std::vector<std::shared_ptr<const IJsonConverter>> Converters;

    // The first converter for the type, or null.
    const IJsonConverter* FindConverter(std::type_index type) const {
        for (const auto& converter : Converters) {
            if (converter && converter->CanConvert(type)) {
                return converter.get();
            }
        }
        return nullptr;
    }
};

}  // namespace corvalla::shell::savegame::json
