#pragma once

#include <string>

#include "foundation/savegame/MigrationException.h"

namespace corvalla::foundation::savegame {

// A migration read or replaced a member that the node does not have.
class PropertyDoesNotExistMigrationException : public MigrationException {
public:
    PropertyDoesNotExistMigrationException(std::string missingPropertyName,
                                           JsonMigrationObject failingMigrationObject)
        : MigrationException(failingMigrationObject, MessageFor(missingPropertyName, failingMigrationObject)),
          missingPropertyName_(std::move(missingPropertyName)) {}

    const std::string& MissingPropertyName() const { return missingPropertyName_; }

    // The message alone: it already shows the node.
    std::string ToString() const override { return what(); }

private:
    static std::string MessageFor(const std::string& name, const JsonMigrationObject& node) {
        return "MigrationFailure: Can't find property \"" + name + "\".\n" + node.ToString();
    }

    std::string missingPropertyName_;
};

}  // namespace corvalla::foundation::savegame
