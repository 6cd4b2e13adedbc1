#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/Environment.h"

namespace corvalla::platform::engine {

// Where the game keeps its files: the persistent data directory (savegame, caches, install id)
// and the configuration directory (preferences). Neither is created here; writes create them
// on demand.
class AppDirectories {
public:
    AppDirectories(std::filesystem::path dataDirectory, std::filesystem::path configDirectory);

    // $XDG_DATA_HOME/corvalla (default ~/.local/share/corvalla) and $XDG_CONFIG_HOME/corvalla
    // (default ~/.config/corvalla). Relative XDG values are ignored, as the XDG rules say. A
    // data-dir override (the game's --data-dir) holds both.
    static AppDirectories Resolve(const Environment& environment,
                                  const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt);

    const std::filesystem::path& DataDirectory() const { return dataDirectory_; }
    const std::filesystem::path& ConfigDirectory() const { return configDirectory_; }
    std::filesystem::path PreferencesFile() const { return configDirectory_ / "preferences.json"; }
    std::filesystem::path InstallIdFile() const { return dataDirectory_ / "install-id"; }

private:
    std::filesystem::path dataDirectory_;
    std::filesystem::path configDirectory_;
};

}  // namespace corvalla::platform::engine
