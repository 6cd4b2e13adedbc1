#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "platform/engine/LoadedScene.h"

namespace corvalla::app {

// What each scene brings besides its scene installer: the data-asset installers its context
// lists, made when the scene loads and run before the scene installer, in the order given.
struct SceneData {
    using DataAssetInstallers = std::function<std::vector<std::shared_ptr<platform::di::IInstaller>>(
        platform::engine::LoadedScene& scene)>;

    DataAssetInstallers game;

    // The game's scenes, their data read from dataDirectory (world/layout.json). The order of
    // the game scene's list keeps two start orderings: the idle-cash pop-up controller listens
    // before the offline timer publishes, and each staff type's staff members exist before its
    // staff spawner reads them.
    static SceneData Default(const std::filesystem::path& dataDirectory);
};

}  // namespace corvalla::app
