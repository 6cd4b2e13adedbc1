/*
 * Supplies the savegame's file path and its directory, both built from one path stored at
 * construction.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "foundation/savegame/ISavegamePathProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/engine/AppDirectories.h"

namespace corvalla::shell::savegame {

// The savegame lives in the persistent data directory as "savegame.json".
class SavegamePathProvider final : public foundation::savegame::ISavegamePathProvider {
public:
    using Interfaces = platform::di::Interfaces<foundation::savegame::ISavegamePathProvider>;
    using Dependencies = platform::di::Deps<platform::engine::AppDirectories>;
    explicit SavegamePathProvider(const std::shared_ptr<platform::engine::AppDirectories>& directories);

    // The path's / operator puts in the separator, so a directory of /data gives
    // /data/savegame.json.
    std::filesystem::path GetCompleteInternalPath() const override { return directory_ / "savegame.json"; }
    std::filesystem::path GetDirectoryPath() const override { return directory_; }

private:
    // Written only in the constructor, so both getters keep agreeing with each other.
    std::filesystem::path directory_;
};

}  // namespace corvalla::shell::savegame
