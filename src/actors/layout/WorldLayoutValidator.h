#pragma once

#include <string>
#include <vector>

#include "actors/layout/LayoutRequirements.h"
#include "actors/layout/WorldLayout.h"

namespace corvalla::actors::layout {

// Checks that a parsed layout can carry the game: every area and named place exists, there are
// enough spots of every kind in the right rooms, tables match their seats, the VIP guest's
// spots are outside then inside, and every spot and place can be walked to from the world entry
// and back. Returns one line per problem, nothing when the layout is sound.
class WorldLayoutValidator {
public:
    static std::vector<std::string> Check(const WorldLayout& layout, const LayoutRequirements& requirements);
};

}  // namespace corvalla::actors::layout
