#pragma once

#include "foundation/savegame/IMigrationObjectCreator.h"
#include "platform/di/Dependencies.h"

namespace corvalla::foundation::savegame {

// Parses the savegame text (a JSON object) into a migration document.
class MigrationObjectCreator final : public IMigrationObjectCreator {
public:
    using Interfaces = platform::di::Interfaces<IMigrationObjectCreator>;
    LoadPromise<MigrationObject> Create(const SavegameJsonObject& savegameJsonObject) override;
};

}  // namespace corvalla::foundation::savegame
