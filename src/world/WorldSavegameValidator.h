#pragma once

#include <optional>
#include <string>

#include "shell/design/DesignTables.h"
#include "shell/savegame/SavegameData.h"

namespace corvalla::world {

// Whether a savegame's room and table records fit the world the design data describes, checked
// in the load chain before the game scene is built: a savegame that does not fit is refused there
// (the loader moves it aside and starts a new game) instead of failing every start of the game
// scene. Checked:
//   - one room record per area type, none of an unknown area;
//   - per room with components, one component record per component id of its design table, each
//     at a level the table has; rooms without components hold no component records;
//   - per table type as many table records as the type has table slots, none of an unknown type,
//     each with the component records of its type's design table.
// The match between table records and the world's table spots is the dining room's own check.
class WorldSavegameValidator {
public:
    // Nothing when the records fit, else the first problem found, in words.
    static std::optional<std::string> Validate(const shell::savegame::SavegameData& data,
                                               const shell::design::DesignTables& design);
};

}  // namespace corvalla::world
