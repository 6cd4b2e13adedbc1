#pragma once

#include <string>

#include "foundation/savegame/ISavegameFetcherUtility.h"
#include "foundation/savegame/SavegameJsonText.h"

namespace corvalla::foundation::savegame {

// Accepts a text when it is a JSON object whose "Version" is a whole number other than 0 that
// fits 32 bits. A missing "Version" counts as 0; any other value (text, a fraction, true, null,
// a number out of range) is a failed conversion. The text is passed on unchanged.
class SavegameFetcherUtility final : public ISavegameFetcherUtility {
public:
    LoadPromise<SavegameJsonObject> ConvertToFetchResult(const std::string& json) override;

    // The stored version as described above; throws for a value that is not one.
    static int ReadVersion(const SavegameJsonText::Json& root);
};

}  // namespace corvalla::foundation::savegame
