#pragma once

#include "foundation/savegame/IMigrationObjectCreator.h"

namespace corvalla::foundation::savegame {

// Parses the savegame text (a JSON object) into a migration document.
class MigrationObjectCreator final : public IMigrationObjectCreator {
public:
    LoadPromise<MigrationObject> Create(const SavegameJsonObject& savegameJsonObject) override;
};

}  // namespace corvalla::foundation::savegame
