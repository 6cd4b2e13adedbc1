#pragma once

#include <memory>
#include <utility>

#include "economy/game_time/IGameTimeProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/Subject.h"
#include "world/rooms/IParkingLotProvider.h"
#include "world/rooms/IRevenueNotificationProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::rooms {

// The parking lot: a room that can be bought but has no content in this version. Its revenue
// stream drives the revenue toasts and publishes nothing yet.
class ParkingLotModel final : public RoomModel,
                              public IParkingLotProvider,
                              public IRevenueNotificationProvider,
                              public platform::di::IInitializable {
public:
    using Interfaces =
        platform::di::Interfaces<IParkingLotProvider, IRoomProvider, IUnlockableFeatureProvider,
                                 IUnlockableFeatureModifier, IRevenueNotificationProvider>;
    using Dependencies =
        platform::di::Deps<IAllRoomsPersistence, IRoomUnlockData, economy::game_time::IGameTimeProvider>;
    ParkingLotModel(const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
                    const std::shared_ptr<IRoomUnlockData>& roomUnlockData,
                    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider);

    void Initialize() override {}

    platform::rx::Observable<std::pair<world::AreaType, double>> OnReceivedRevenueBySource() const override {
        return onReceivedRevenueBySource_.AsObservable();
    }

private:
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider_;  // for revenue to come
    platform::rx::Subject<std::pair<world::AreaType, double>> onReceivedRevenueBySource_;
};

}  // namespace corvalla::world::rooms
