#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::shell::design {

// A design table that cannot be used at all: a missing or malformed file, a row that does not
// match its row type, or a table without the row its reader needs. The game cannot run on it.
class DesignTableError : public platform::core::InvalidOperationError {
public:
    using platform::core::InvalidOperationError::InvalidOperationError;
};

// A keyed table that holds one key in two rows.
class DuplicateKeyError : public platform::core::ArgumentError {
public:
    using platform::core::ArgumentError::ArgumentError;
};

// A lookup of a key that no row of the table holds.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace corvalla::shell::design
