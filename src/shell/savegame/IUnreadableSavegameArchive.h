#pragma once

#include <filesystem>
#include <optional>

namespace corvalla::shell::savegame {

// Keeps a savegame file that could not be loaded, so the new game that replaces it destroys
// nothing the player had.
class IUnreadableSavegameArchive {
public:
    virtual ~IUnreadableSavegameArchive() = default;

    // Moves the file aside within its directory and says where it went; nothing when there was no
    // file or it could not be moved (logged).
    virtual std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) = 0;

    // Copies the file as it is, before the game writes a repaired form of it, to a name beside it
    // ("<name>.before-repair-<UTC time>") and says where; nothing when a copy of this very content
    // is kept there already, or the copy failed (logged).
    virtual std::optional<std::filesystem::path> KeepBeforeRepair(const std::filesystem::path& file) = 0;
};

}  // namespace corvalla::shell::savegame
