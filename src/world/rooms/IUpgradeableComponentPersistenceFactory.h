#pragma once

#include <memory>

#include "economy/components/IUpgradeableComponentPersistence.h"
#include "shell/savegame/UpgradeableComponentSavegame.h"

namespace corvalla::world::rooms {

// Makes the persistence of one component record of a room or a table record. The record lives
// inside the loaded savegame, which the pointer keeps alive.
class IUpgradeableComponentPersistenceFactory {
public:
    virtual ~IUpgradeableComponentPersistenceFactory() = default;
    virtual std::shared_ptr<economy::components::IUpgradeableComponentPersistence> Create(
        std::shared_ptr<shell::savegame::UpgradeableComponentSavegame> record) = 0;
};

}  // namespace corvalla::world::rooms
