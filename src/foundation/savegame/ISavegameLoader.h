#pragma once

#include <string>

#include "foundation/savegame/ILoadError.h"
#include "foundation/savegame/ISavegameFetcher.h"
#include "foundation/savegame/ITextSavegameFetcher.h"
#include "foundation/savegame/SavegameJsonObject.h"

namespace corvalla::foundation::savegame {

// The whole load chain: fetch, version check, migration. The result is the migrated text at the
// current version, or the first error on the way; settled before the call returns.
class ISavegameLoader {
public:
    virtual ~ISavegameLoader() = default;
    virtual LoadPromise<SavegameJsonObject> LoadSavegame(ISavegameFetcher& fetcher) = 0;
    virtual LoadPromise<SavegameJsonObject> LoadSavegame(ITextSavegameFetcher& fetcher,
                                                         const std::string& savegameText) = 0;
};

}  // namespace corvalla::foundation::savegame
