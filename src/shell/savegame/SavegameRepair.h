#pragma once

#include <string>
#include <vector>

#include "shell/savegame/Savegame.h"
#include "shell/savegame/SavegameDesignData.h"

namespace corvalla::shell::savegame {

// Mends a loaded savegame where it only disagrees with the current design or holds a value with
// one obvious correction, so that an update of the design tables never costs the player the game:
//   - a component id the design no longer has is dropped; a component the design added is added
//     at its start level; a level above the design's top level is lowered to the top;
//   - a staff count is clamped to the design's minimum and maximum;
//   - a negative cash, experience or play-time counter becomes 0;
//   - an Id that is no GUID is replaced by a new one.
// Records that cannot be mended this way (an unknown room or table type, a component twice, a
// level below the design's rows) are left for SavegameStructure::Check to refuse.
struct SavegameRepair {
    // Returns one sentence per repair, naming the record it changed.
    static std::vector<std::string> Apply(Savegame& savegame, const SavegameDesignData& design);
};

}  // namespace corvalla::shell::savegame
