#pragma once

#include <stdexcept>
#include <string>

#include "foundation/savegame/JsonMigrationObject.h"

namespace corvalla::foundation::savegame {

// A savegame migration failed on a node of the document.
class MigrationException : public std::runtime_error {
public:
    MigrationException(JsonMigrationObject failingMigrationObject, const std::string& message)
        : std::runtime_error(message), failingMigrationObject_(std::move(failingMigrationObject)) {}

    const JsonMigrationObject& FailingMigrationObject() const { return failingMigrationObject_; }

    // "MigrationFailure on <the failing node's JSON>: <message>."
    virtual std::string ToString() const;

private:
    JsonMigrationObject failingMigrationObject_;
};

}  // namespace corvalla::foundation::savegame
