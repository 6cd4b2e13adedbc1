#pragma once

#include "shell/savegame/Savegame.h"
#include "shell/savegame/SavegameDesignData.h"

namespace corvalla::shell::savegame {

// What a loaded savegame must hold for the scenes to be built on it, checked against the design
// data: one room record per area type; the new game's number of table records of each table
// type; in every room and table exactly one record per component id of its design rows, each at a
// level the rows have; one staff record per staff type and one tutorial record per tutorial type.
// Every value within what the game's arithmetic holds: the cash finite and at most MaxCash, the
// time of day within one day, tutorial states among their members and step indices not negative,
// timestamps within the calendar, play-time counters and offline time below a century. A savegame that fails here is refused by the load chain (moved
// aside, new game) instead of failing every start of the game scene; one that passes starts it.
// SavegameRepair runs first and mends what has an obvious repair.
struct SavegameStructure {
    // Far above anything the balance pays out, far below where adding incomes loses precision.
    static constexpr double MaxCash = 1e15;

    // Throws SavegameStructureError naming the first record that does not fit.
    static void Check(const Savegame& savegame, const SavegameDesignData& design);
};

}  // namespace corvalla::shell::savegame
