/*
 * Hands the given text unchanged to the shared utility, whose promise carries either the parsed
 * savegame or the failure.
 */
#include "foundation/savegame/TextSavegameFetcher.h"

#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::foundation::savegame {

TextSavegameFetcher::TextSavegameFetcher(std::shared_ptr<ISavegameFetcherUtility> utility)
    : utility_(std::move(utility)) {}

LoadPromise<SavegameJsonObject> TextSavegameFetcher::Fetch(const std::string& text) {
    return utility_->ConvertToFetchResult(text);
}

}  // namespace corvalla::foundation::savegame
