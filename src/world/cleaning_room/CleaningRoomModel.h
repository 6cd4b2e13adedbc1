#pragma once

#include <memory>

#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/area_data/IAreaBaseValuesData.h"
#include "world/area_data/ICleaningRoomData.h"
#include "world/cleaning_room/ICleaningRoomProvider.h"
#include "world/dining_room/ICleaningQueueProvider.h"
#include "world/dining_room/ITableInteractionResolver.h"
#include "world/restaurant/IRestaurantProvider.h"
#include "world/rooms/ComponentRoomModel.h"

namespace corvalla::world::cleaning_room {

// The cleaning room: the cleaning time per table, which the components shorten, and the rule
// that fills the cleaning queue. From its construction on, every table that becomes Dirty is
// queued for cleaning (whether or not the room itself is unlocked), and at closing time, or at
// once when the scene starts while closed, every unlocked table is made Dirty and queued.
class CleaningRoomModel final : public rooms::ComponentRoomModel, public ICleaningRoomProvider {
public:
    using Interfaces =
        platform::di::Interfaces<ICleaningRoomProvider, rooms::IRoomProvider,
                                 rooms::IUnlockableFeatureProvider,
                                 economy::components::IAreaUpgradeableComponentsCollectionProvider,
                                 economy::components::IUpgradeableComponentEffectModifier>;
    using Dependencies =
        platform::di::Deps<rooms::IAllRoomsPersistence, rooms::IRoomUnlockData,
                           economy::game_time::IGameTimeProvider, dining_room::ITableInteractionResolver,
                           dining_room::ICleaningQueueProvider, restaurant::IRestaurantProvider,
                           area_data::ICleaningRoomData, area_data::IAreaBaseValuesData,
                           economy::components::UpgradeableComponentModel::Factory,
                           economy::components::UpgradeableComponentsEffectModel::Factory,
                           economy::staff::IAreaStaffCollectionProvider>;
    CleaningRoomModel(
        const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
        const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
        std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
        std::shared_ptr<dining_room::ITableInteractionResolver> tables,
        std::shared_ptr<dining_room::ICleaningQueueProvider> cleaningQueue,
        const std::shared_ptr<restaurant::IRestaurantProvider>& restaurantProvider,
        const std::shared_ptr<area_data::ICleaningRoomData>& cleaningData,
        const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
        const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
        const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
        const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection);

    const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const override {
        return duration_;
    }
    void SetValueFromUpgrades(double value) override {
        duration_.SetValue((1.0 - value) * baseDurationSeconds_);
    }

    // Tables the hired cleaners clean in one shift; 0 when one cleaning takes no game time.
    double TablesPerShift() const;

private:
    void WatchDirtyTables();
    void WatchClosing(const restaurant::IRestaurantProvider& restaurantProvider);
    void MakeAllTablesDirty();
    rooms::AreaComponents::EffectLines EffectLines() const;

    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<dining_room::ITableInteractionResolver> tables_;
    std::shared_ptr<dining_room::ICleaningQueueProvider> cleaningQueue_;
    double baseDurationSeconds_;
    platform::rx::ReactiveProperty<double> duration_;
    std::shared_ptr<economy::staff::IAreaStaffProvider> cleanerStaff_;
};

}  // namespace corvalla::world::cleaning_room
