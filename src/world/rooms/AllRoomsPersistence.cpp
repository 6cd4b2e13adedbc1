/*
 * Wraps each room record of the savegame in a persistence object and finds one by area.
 */
#include "world/rooms/AllRoomsPersistence.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::world::rooms {

AllRoomsPersistence::AllRoomsPersistence(
    const std::shared_ptr<shell::savegame::AllRoomsSavegame>& record,
    const std::shared_ptr<RoomPersistence::Factory>& roomPersistenceFactory) {
    // Each pointer addresses one room but shares ownership of the whole record, keeping it alive.
    // The loop needs a reference, since a copy would die with its iteration.
    for (auto& room : record->AllRooms) {
        roomPersistences_.push_back(
            roomPersistenceFactory->Create(std::shared_ptr<shell::savegame::RoomSavegame>(record, &room)));
    }
}

// The first match wins if two records name the same area.
std::shared_ptr<IRoomPersistence> AllRoomsPersistence::GetPersistenceForArea(world::AreaType areaType) const {
    for (const auto& persistence : roomPersistences_) {
        if (persistence->AreaType() == areaType) {
            return persistence;
        }
    }
    throw platform::core::InvalidOperationError(
        "The savegame holds no record of the room " +
        foundation::extensions::EnumHelper<world::AreaType>::Name(areaType));
}

}  // namespace corvalla::world::rooms
