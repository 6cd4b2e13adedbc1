#pragma once

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/MigrationObject.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// Runs the migrations from the stored version up to the current one.
class IMigrationService {
public:
    virtual ~IMigrationService() = default;
    virtual LoadPromise<SavegameJsonObject> Migrate(const MigrationObject& migrationObject) = 0;
};

}  // namespace corvalla::foundation::savegame
