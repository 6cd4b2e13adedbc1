/*
 * Builds the load error that pairs a fixed text with the exception that caused it, and hands it
 * out as a shared pointer to const.
 */
#include "shell/savegame/SavegameCreationError.h"

#include <utility>

#include "foundation/savegame/LoadErrorText.h"

namespace corvalla::shell::savegame {

SavegameCreationError::SavegameCreationError(std::exception_ptr exception)
    : LoadError(foundation::savegame::LoadErrorReason::SavegameCreationError,
                foundation::savegame::LoadErrorText("The savegame does not fit the game's records."),
                std::move(exception)) {}

// Uses new directly because std::make_shared cannot reach the private constructor.
std::shared_ptr<const SavegameCreationError> SavegameCreationError::Create(std::exception_ptr exception) {
    return std::shared_ptr<const SavegameCreationError>(new SavegameCreationError(std::move(exception)));
}

}  // namespace corvalla::shell::savegame
