/*
 * Indexes rooms and component collections by area type in two separate maps, so an area may have a
 * room and no collection. The constructor fills both maps once, and a second entry for an area
 * throws. Lookups then only read, and a missing area throws instead of returning null.
 */
#include "world/rooms/RoomCollectionModel.h"

#include <typeinfo>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::rooms {

namespace {

std::string AreaName(world::AreaType areaType) {
    return foundation::extensions::EnumHelper<world::AreaType>::Name(areaType);
}

// Each item is dereferenced for its area, so the lists must not hold null.
template <class T>
void AddUnique(std::map<world::AreaType, std::shared_ptr<T>>& map, std::shared_ptr<T> item,
               const char* what) {
    // Read before the move below, which may leave item empty; the error text also needs the area.
    const auto area = item->AreaType();
    if (!map.emplace(area, std::move(item)).second) {
        throw platform::core::InvalidOperationError(std::string("Two ") + what + " are bound for the area " +
                                                    AreaName(area));
    }
}

// Returns a reference into the map, valid as long as the entry stays; the public getters copy the
// pointer.
template <class T>
const std::shared_ptr<T>& Find(const std::map<world::AreaType, std::shared_ptr<T>>& map,
                               world::AreaType areaType, const char* what) {
    auto found = map.find(areaType);
    if (found == map.end()) {
        throw platform::core::ArgumentOutOfRangeError(
            "areaType", std::string("There is no ") + what + " for the area " + AreaName(areaType));
    }
    return found->second;
}

}  // namespace

RoomCollectionModel::RoomCollectionModel(
    const std::vector<std::shared_ptr<IRoomProvider>>& rooms,
    const std::vector<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>&
        collections) {
    for (const auto& room : rooms) {
        AddUnique(rooms_, room, "rooms");
    }
    for (const auto& collection : collections) {
        AddUnique(collections_, collection, "component collections");
    }
}

std::shared_ptr<RoomModel> RoomCollectionModel::GetRoomModel(world::AreaType areaType) const {
    const auto& provider = GetRoomProvider(areaType);
    // The cast must be dynamic: room interfaces inherit IRoomProvider virtually, and a static cast
    // cannot go down from a virtual base.
    auto model = std::dynamic_pointer_cast<RoomModel>(provider);
    if (provider && !model) {
        throw std::bad_cast();
    }
    return model;
}

std::shared_ptr<IRoomProvider> RoomCollectionModel::GetRoomProvider(world::AreaType areaType) const {
    return Find(rooms_, areaType, "room");
}

std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>
RoomCollectionModel::GetAreaUpgradeableComponentsCollectionProvider(world::AreaType areaType) const {
    return Find(collections_, areaType, "component collection");
}

}  // namespace corvalla::world::rooms
