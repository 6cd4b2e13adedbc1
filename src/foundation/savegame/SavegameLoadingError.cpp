/*
 * Builds the error for a savegame whose version is above the supported maximum: the message names
 * both versions, the raw text is quoted after it, and no exception is attached.
 */
#include "foundation/savegame/SavegameLoadingError.h"

namespace corvalla::foundation::savegame {

std::shared_ptr<const SavegameLoadingError> SavegameLoadingError::SavegameVersionTooHigh(int version,
                                                                                        int maxVersion,
                                                                                        std::string_view json) {
    auto text = LoadErrorText::Format("Savegame version {0} is too high to migrate. Max version: {1}.\r\n",
                                      version, maxVersion);
    text.AppendQuote(json);
    // std::make_shared could not reach the private constructor, but new inside a member can.
    return std::shared_ptr<const SavegameLoadingError>(
        new SavegameLoadingError(LoadErrorReason::SavegameVersionTooHigh, std::move(text)));
}

}  // namespace corvalla::foundation::savegame
