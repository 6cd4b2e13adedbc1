#pragma once

#include <memory>

#include "economy/staff/IAreaStaffData.h"
#include "world/area_data/IUpgradeableComponentsData.h"
#include "world/AreaType.h"
#include "world/area_data/IBathroomData.h"
#include "world/area_data/ICleaningRoomData.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/IKitchenData.h"
#include "world/area_data/ILobbyData.h"
#include "world/area_data/IPowerGenerationData.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/rooms/IRoomUnlockData.h"

namespace corvalla::shell::savegame {

// The design data a savegame is made from and checked against.
struct SavegameDesignData {
    std::shared_ptr<world::restaurant::IRestaurantData> restaurant;
    std::shared_ptr<economy::staff::IAreaStaffData> areaStaff;
    std::shared_ptr<world::rooms::IRoomUnlockData> roomUnlock;
    std::shared_ptr<world::area_data::IDiningRoomData> diningRoom;
    std::shared_ptr<world::area_data::ICleaningRoomData> cleaningRoom;
    std::shared_ptr<world::area_data::IKitchenData> kitchen;
    std::shared_ptr<world::area_data::ILobbyData> lobby;
    std::shared_ptr<world::area_data::IPowerGenerationData> powerGeneration;
    std::shared_ptr<world::area_data::IBathroomData> bathroom;

    // Throws ArgumentNullError naming the first one missing.
    void RequireAll() const;

    // The component rows of a room, or null for an area whose room has no components (the dining
    // area's components are the tables').
    const world::area_data::IUpgradeableComponentsData* ForRoom(
        world::AreaType areaType) const;
};

}  // namespace corvalla::shell::savegame
