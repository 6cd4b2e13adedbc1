#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "world/rooms/IAllRoomsPersistence.h"
#include "world/rooms/IRoomProvider.h"
#include "world/rooms/IRoomUnlockData.h"
#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::world::rooms {

// The base of every room: its area, unlock price, power need and saved unlock flag. A room the
// design table marks start-unlocked is unlocked again at every start, whatever its record says.
// Subclasses add the area's components, incomes and durations and do not change the base's
// operations.
class RoomModel : public foundation::lifetime::AbstractDisposableFeature,
                  public virtual IRoomProvider,
                  public IUnlockableFeatureModifier {
public:
    // The cash modifier arrives after construction (nothing may be bought while rooms are built).
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer, economy::cash::ICashModifier>;
    void Inject(const std::shared_ptr<foundation::lifetime::IDisposer>& disposer,
                std::shared_ptr<economy::cash::ICashModifier> cashModifier);

    // Not final: rooms with components answer the components' AreaType with it as well.
    world::AreaType AreaType() const override { return roomPersistence_->AreaType(); }
    double Cost() const final { return cost_; }
    int RequiredPower() const final { return requiredPower_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const final {
        return roomPersistence_->IsUnlocked();
    }

    void SetIsUnlocked(bool value) final { roomPersistence_->IsUnlocked().SetValue(value); }
    // Does nothing when unlocked already; otherwise pays Cost and unlocks only if the cash covered
    // it. The caller checks power beforehand.
    void Unlock() final;

protected:
    // InvalidOperationError when the savegame holds no record of the area (the savegame
    // validation refuses such a savegame before it gets here).
    RoomModel(world::AreaType areaType, const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
              const std::shared_ptr<IRoomUnlockData>& roomUnlockData);

    void SetRequiredPower(int value) { requiredPower_ = value; }
    IRoomPersistence& RoomPersistence() const { return *roomPersistence_; }

private:
    std::shared_ptr<IRoomPersistence> roomPersistence_;
    std::shared_ptr<economy::cash::ICashModifier> cashModifier_;
    double cost_;
    int requiredPower_ = 0;
};

}  // namespace corvalla::world::rooms
