#pragma once

#include <stdexcept>
#include <string>

namespace corvalla::shell::savegame::json {

// A savegame text or object that does not fit the records, or a value that must not be written.
// The message starts with where it happened, e.g. "Data.CashSavegame.Cash: expected a number,
// got string".
class SavegameJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace corvalla::shell::savegame::json
