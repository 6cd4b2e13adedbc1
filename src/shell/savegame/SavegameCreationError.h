#pragma once

#include <exception>
#include <memory>

#include "foundation/savegame/LoadError.h"

namespace corvalla::shell::savegame {

// The migrated text could not be turned into the game's Savegame: it does not fit the records,
// or their structure does not hold. Reason SavegameCreationError; the cause follows the text.
class SavegameCreationError final : public foundation::savegame::LoadError {
public:
    static std::shared_ptr<const SavegameCreationError> Create(std::exception_ptr exception);

private:
    explicit SavegameCreationError(std::exception_ptr exception);
};

}  // namespace corvalla::shell::savegame
