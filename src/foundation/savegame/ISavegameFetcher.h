#pragma once

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// Gets the savegame's text from where the game keeps it.
class ISavegameFetcher {
public:
    virtual ~ISavegameFetcher() = default;
    virtual LoadPromise<SavegameJsonObject> Fetch() = 0;
};

}  // namespace corvalla::foundation::savegame
