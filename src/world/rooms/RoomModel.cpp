/*
 * Links a room's saved unlock flag to its design-table price, and sells the room through Unlock
 * once the cash modifier has been injected.
 */
#include "world/rooms/RoomModel.h"

#include "platform/core/Errors.h"

namespace corvalla::world::rooms {

RoomModel::RoomModel(world::AreaType areaType,
                     const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
                     const std::shared_ptr<IRoomUnlockData>& roomUnlockData)
    : roomPersistence_(allRoomsPersistence->GetPersistenceForArea(areaType)),
      cost_(roomUnlockData->GetUnlockCost(areaType)) {
    // Only ever writes true, so a room already unlocked in the save stays unlocked when the table
    // says otherwise.
    if (roomUnlockData->StartUnlocked(areaType)) {
        SetIsUnlocked(true);
    }
}

void RoomModel::Inject(const std::shared_ptr<foundation::lifetime::IDisposer>& disposer,
                       std::shared_ptr<economy::cash::ICashModifier> cashModifier) {
    AbstractDisposableFeature::Inject(disposer);
    cashModifier_ = std::move(cashModifier);
}

void RoomModel::Unlock() {
    if (IsUnlocked().Value()) {
        return;
    }
    if (!cashModifier_) {
        throw platform::core::InvalidOperationError("A room cannot be bought before the cash is injected");
    }
    // The price is taken before the flag is set, so a refused deduction leaves the room locked and
    // a later call can try again.
    if (cashModifier_->TryDeduct(cost_)) {
        SetIsUnlocked(true);
    }
}

}  // namespace corvalla::world::rooms
