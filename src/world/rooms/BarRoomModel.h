#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "world/rooms/IBarProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::rooms {

// The milkshake bar: a room that can be bought but has no content in this version.
class BarRoomModel final : public RoomModel, public IBarProvider {
public:
    using Interfaces = platform::di::Interfaces<IBarProvider, IRoomProvider, IUnlockableFeatureProvider,
                                                IUnlockableFeatureModifier>;
    using Dependencies = platform::di::Deps<IAllRoomsPersistence, IRoomUnlockData>;
    BarRoomModel(const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
                 const std::shared_ptr<IRoomUnlockData>& roomUnlockData)
        : RoomModel(world::AreaType::MilkshakeBar, allRoomsPersistence, roomUnlockData) {}
};

}  // namespace corvalla::world::rooms
