#pragma once

#include <vector>

#include "foundation/savegame/JsonMigrationObject.h"

namespace corvalla::shell::savegame {

// Helpers for migrations that rework lists.
struct JsonMigrationObjectExtensions {
    // The view's children as a list of views, in order: an array's elements, an object's members.
    static std::vector<foundation::savegame::JsonMigrationObject> AsList(
        const foundation::savegame::JsonMigrationObject& json) {
        return json.Children();
    }
};

}  // namespace corvalla::shell::savegame
