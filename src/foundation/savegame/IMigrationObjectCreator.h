#pragma once

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/MigrationObject.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// Parses a fetched savegame into the document that migrations edit.
class IMigrationObjectCreator {
public:
    virtual ~IMigrationObjectCreator() = default;
    virtual LoadPromise<MigrationObject> Create(const SavegameJsonObject& savegameJsonObject) = 0;
};

}  // namespace corvalla::foundation::savegame
