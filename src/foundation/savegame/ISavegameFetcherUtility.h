#pragma once

#include <string>

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// Checks that a savegame text is a JSON object with a version, and reads that version.
class ISavegameFetcherUtility {
public:
    virtual ~ISavegameFetcherUtility() = default;
    virtual LoadPromise<SavegameJsonObject> ConvertToFetchResult(const std::string& json) = 0;
};

}  // namespace corvalla::foundation::savegame
