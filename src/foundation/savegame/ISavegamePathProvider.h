#pragma once

#include <filesystem>

namespace corvalla::foundation::savegame {

// Where the game keeps its savegame file.
class ISavegamePathProvider {
public:
    virtual ~ISavegamePathProvider() = default;
    // The file's full path.
    virtual std::filesystem::path GetCompleteInternalPath() const = 0;
    // The directory that holds it.
    virtual std::filesystem::path GetDirectoryPath() const = 0;
};

}  // namespace corvalla::foundation::savegame
