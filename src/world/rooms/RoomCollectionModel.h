#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "platform/di/Dependencies.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/IRoomProvider.h"

namespace corvalla::world::rooms {

// The rooms and component collections bound in the game scene, by area type. Made when the
// context starts, which makes every room model.
class RoomCollectionModel final : public IRoomCollectionProvider {
public:
    using Interfaces = platform::di::Interfaces<IRoomCollectionProvider>;
    using Dependencies = platform::di::Deps<
        platform::di::List<IRoomProvider>,
        platform::di::List<economy::components::IAreaUpgradeableComponentsCollectionProvider>>;
    // Two rooms (or two collections) of one area are a wiring error: InvalidOperationError.
    RoomCollectionModel(
        const std::vector<std::shared_ptr<IRoomProvider>>& rooms,
        const std::vector<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>&
            collections);

    // std::bad_cast for a room that is no RoomModel.
    std::shared_ptr<RoomModel> GetRoomModel(world::AreaType areaType) const override;
    std::shared_ptr<IRoomProvider> GetRoomProvider(world::AreaType areaType) const override;
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>
    GetAreaUpgradeableComponentsCollectionProvider(world::AreaType areaType) const override;

private:
    std::map<world::AreaType, std::shared_ptr<IRoomProvider>> rooms_;
    std::map<world::AreaType,
             std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>
        collections_;
};

}  // namespace corvalla::world::rooms
