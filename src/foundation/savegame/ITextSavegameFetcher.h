#pragma once

#include <string>

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// Takes a savegame from a given text (the debug cheat savegames).
class ITextSavegameFetcher {
public:
    virtual ~ITextSavegameFetcher() = default;
    virtual LoadPromise<SavegameJsonObject> Fetch(const std::string& text) = 0;
};

}  // namespace corvalla::foundation::savegame
