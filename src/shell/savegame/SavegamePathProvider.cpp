/*
 * Asks for the data directory once, at construction; both path getters then use the stored copy.
 */
#include "shell/savegame/SavegamePathProvider.h"

#include "platform/core/Errors.h"

namespace corvalla::shell::savegame {

SavegamePathProvider::SavegamePathProvider(
    const std::shared_ptr<platform::engine::AppDirectories>& directories) {
    directory_ = directories->DataDirectory();
}

}  // namespace corvalla::shell::savegame
