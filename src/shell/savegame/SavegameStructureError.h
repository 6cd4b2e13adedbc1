#pragma once

#include <stdexcept>

namespace corvalla::shell::savegame {

// A savegame whose records do not fit the game: a room, table or component record missing, twice
// or unknown. Loading it would break the scenes built on it.
class SavegameStructureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvalla::shell::savegame
