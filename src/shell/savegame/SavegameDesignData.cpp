/*
 * Checks that the design data is complete and picks the part that describes a given room's
 * components.
 */
#include "shell/savegame/SavegameDesignData.h"

#include "platform/core/Errors.h"

namespace corvalla::shell::savegame {

void SavegameDesignData::RequireAll() const {
    // Generic, because the pointers have different types. The names passed below are those of
    // SavegameFactory's constructor parameters, not of the fields.
    const auto require = [](const auto& pointer, const char* name) {
        if (!pointer) {
            throw platform::core::ArgumentNullError(name);
        }
    };
    require(restaurant, "restaurantData");
    require(areaStaff, "areaStaffData");
    require(roomUnlock, "roomUnlockData");
    require(diningRoom, "diningRoomData");
    require(cleaningRoom, "cleaningRoomData");
    require(kitchen, "kitchenData");
    require(lobby, "lobbyData");
    require(powerGeneration, "powerGenerationData");
    require(bathroom, "bathroomData");
}

// The result is a plain pointer into data this struct shares ownership of, so it must not be kept
// longer than the struct.
const world::area_data::IUpgradeableComponentsData* SavegameDesignData::ForRoom(
    world::AreaType areaType) const {
    switch (areaType) {
        case world::AreaType::Cleaning:
            return cleaningRoom.get();
        case world::AreaType::Kitchen:
            return kitchen.get();
        case world::AreaType::Lobby:
            return lobby.get();
        case world::AreaType::Power:
            return powerGeneration.get();
        case world::AreaType::Bathroom:
            return bathroom.get();
        default:
            // SavegameFactory turns this null into an empty component list.
            return nullptr;
    }
}

}  // namespace corvalla::shell::savegame
