#pragma once

#include <memory>

#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/SavegameData.h"

namespace corvalla::world::installation {

// Savegame scene: the persistences of the room and table records of the loaded savegame, and
// their factories. Needs the economy's component persistence factory
// (UpgradeableComponentPersistence::Factory, bound with the economy's persistences).
//   context.Install<WorldPersistenceInstaller>(savegameData);
class WorldPersistenceInstaller {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::SavegameData>>>;
    // ArgumentNullError without the savegame's data.
    explicit WorldPersistenceInstaller(std::shared_ptr<shell::savegame::SavegameData> data);

    void InstallBindings(platform::di::Context& context);

private:
    std::shared_ptr<shell::savegame::SavegameData> data_;
};

}  // namespace corvalla::world::installation
