#pragma once

#include "foundation/savegame/JsonMigrationObject.h"

namespace corvalla::foundation::savegame {

// One step of savegame migration: turns the "Data" node of version Number() - 1 into that of
// version Number(). It may edit the node in place and return it, or return a new one. Throwing
// fails the load (the game then starts a new game).
class IMigration {
public:
    virtual ~IMigration() = default;
    // The version this step migrates to.
    virtual int Number() const = 0;
    virtual JsonMigrationObject Migrate(JsonMigrationObject savegameData) = 0;
};

}  // namespace corvalla::foundation::savegame
