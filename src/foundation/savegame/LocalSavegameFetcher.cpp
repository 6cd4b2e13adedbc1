/*
 * Reads the file named by the path provider and hands its text to the utility, which turns it into
 * the fetch result. Failures up to that point, thrown or returned, become one rejected promise.
 */
#include "foundation/savegame/LocalSavegameFetcher.h"

#include <string>
#include <utility>

#include "foundation/savegame/SavegameFileError.h"
#include "foundation/savegame/SavegameLoadingFetchingError.h"
#include "platform/core/Errors.h"
#include "platform/engine/FileSystem.h"

namespace corvalla::foundation::savegame {

LocalSavegameFetcher::LocalSavegameFetcher(std::shared_ptr<ISavegameFetcherUtility> utility,
                                           std::shared_ptr<ISavegamePathProvider> pathProvider)
    : utility_(std::move(utility)), pathProvider_(std::move(pathProvider)) {}

LoadPromise<SavegameJsonObject> LocalSavegameFetcher::Fetch() {
    std::string text;
    try {
        auto read = platform::engine::FileSystem::ReadAllText(pathProvider_->GetCompleteInternalPath(), MaxBytes);
        if (!read) {
            throw SavegameFileError(read.Error());
        }
        text = std::move(read).Value();
    } catch (...) {
        return promises::Promise::Reject<SavegameJsonObject, LoadErrorPtr>(
            SavegameLoadingFetchingError::ReadingError(std::current_exception()));
    }
    // This stays outside the try block, so an exception from the conversion is not reported as a
    // reading error.
    return utility_->ConvertToFetchResult(text);
}

}  // namespace corvalla::foundation::savegame
