/*
 * Gives access to the saved rooms either as a list or by area. The list is built once, in the
 * constructor, and both accessors read from it.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "shell/savegame/AllRoomsSavegame.h"
#include "world/rooms/IAllRoomsPersistence.h"
#include "world/rooms/RoomPersistence.h"

namespace corvalla::world::rooms {

// The room records of the loaded savegame, one persistence each, in record order.
class AllRoomsPersistence final : public IAllRoomsPersistence {
public:
    using Interfaces = platform::di::Interfaces<IAllRoomsPersistence>;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::AllRoomsSavegame>>,
                           RoomPersistence::Factory>;
    AllRoomsPersistence(const std::shared_ptr<shell::savegame::AllRoomsSavegame>& record,
                        const std::shared_ptr<RoomPersistence::Factory>& roomPersistenceFactory);

    const std::vector<std::shared_ptr<IRoomPersistence>>& RoomPersistences() const override {
        return roomPersistences_;
    }
    // Throws InvalidOperationError when the area has no record, so callers need no null check for
    // that case.
    std::shared_ptr<IRoomPersistence> GetPersistenceForArea(world::AreaType areaType) const override;

private:
    // The persistences point into the savegame's own room records, so that collection must not
    // move or remove its elements while they are in use.
    std::vector<std::shared_ptr<IRoomPersistence>> roomPersistences_;
};

}  // namespace corvalla::world::rooms
