/*
 * Sets up the parking lot as a room of area type Parking and ties its revenue stream to the room's
 * disposal bag.
 */
#include "world/rooms/ParkingLotModel.h"

#include "world/DisposeHandles.h"

namespace corvalla::world::rooms {

ParkingLotModel::ParkingLotModel(const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
                                 const std::shared_ptr<IRoomUnlockData>& roomUnlockData,
                                 std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider)
    : RoomModel(world::AreaType::Parking, allRoomsPersistence, roomUnlockData),
      gameTimeProvider_(std::move(gameTimeProvider)) {
    // The bag belongs to the RoomModel base, which is constructed before this body runs.
    disposer_->Add(DisposeHandles::CompleteOnDispose(onReceivedRevenueBySource_));
}

}  // namespace corvalla::world::rooms
