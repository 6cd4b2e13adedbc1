#pragma once

#include <stdexcept>
#include <string>

namespace corvalla::shell::savegame {

// The savegame file exists but the system would not let it be read (no permission, an I/O error,
// no regular file in its place). Its content may be perfectly good, so it is neither moved aside nor
// replaced: the game stops with this message, and starting again once the file can be read
// continues the game.
class SavegameFileUnreadableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvalla::shell::savegame
