#pragma once

#include <memory>

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/SavegameJsonObject.h"
#include "shell/savegame/LoadedSavegame.h"
#include "shell/savegame/Savegame.h"

namespace corvalla::shell::savegame {

class ISavegameFactory {
public:
    virtual ~ISavegameFactory() = default;

    // The savegame read from the migrated text with the repairs it needed, or a
    // SavegameCreationError.
    virtual foundation::savegame::LoadPromise<LoadedSavegame> Create(
        const foundation::savegame::SavegameJsonObject& savegameJsonObject) const = 0;
    // A new game from the design start values, with a fresh id.
    virtual std::shared_ptr<Savegame> CreateNew() const = 0;
};

}  // namespace corvalla::shell::savegame
