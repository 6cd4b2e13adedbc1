/*
 * Feeds dirty tables into the cleaning queue and works out how many tables the hired cleaners
 * manage in a shift. The constructor subscribes to the state of each table and to the restaurant's
 * opening state, then sets up the components whose upgrades shorten the cleaning time. The current
 * duration is shared: upgrades write it, and the area effects are calculated from it.
 */
#include "world/cleaning_room/CleaningRoomModel.h"

#include "economy/staff/StaffType.h"
#include "foundation/reactive/ReactivePropertyExtensions.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"

namespace corvalla::world::cleaning_room {

using interactions::TableInteractionState;

// duration_ starts from baseDurationSeconds_, and members are initialised in the order of their
// declaration, so the header must keep baseDurationSeconds_ ahead of duration_.
CleaningRoomModel::CleaningRoomModel(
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
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection)
    : ComponentRoomModel(world::AreaType::Cleaning, allRoomsPersistence, roomUnlockData),
      gameTimeProvider_(std::move(gameTimeProvider)),
      tables_(std::move(tables)),
      cleaningQueue_(std::move(cleaningQueue)),
      baseDurationSeconds_(areaBaseValues->GetBaseDurationSeconds(world::AreaType::Cleaning)),
      duration_(baseDurationSeconds_),
      cleanerStaff_(
          staffCollection->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Cleaner)->Provider()) {
    disposer_->Add(duration_.AsDisposable());
    WatchDirtyTables();
    WatchClosing(*restaurantProvider);
    // The components come before the effect model, the tracking and the power sum, all of which
    // work on them.
    MakeComponents(cleaningData, *componentFactory);
    MakeEffectModel(*effectFactory);
    Components().TrackUpgradePercentage(cleaningData->GetTotalLevels());
    // The two streams are the changing inputs of TablesPerShift: the cleaning time and the number
    // of hired cleaners.
    Components().TrackAreaEffects({duration_.AsUnit(), cleanerStaff_->HiredStaff().AsUnit()},
                                  [this] { return EffectLines(); });
    SetRequiredPower(Components().SumOfPowerRequirements());
}

void CleaningRoomModel::WatchDirtyTables() {
    for (const auto& table : tables_->GetAllInteractions()) {
        // A strong pointer in the callback would keep the table alive for as long as the
        // subscription exists. If the table is gone, lock gives null, which the queue ignores.
        std::weak_ptr<interactions::ITableInteractionProvider> weakTable = table;
        disposer_->Add(table->State().Subscribe([this, weakTable](TableInteractionState state) {
            if (state == TableInteractionState::Dirty) {
                cleaningQueue_->Enqueue(weakTable.lock());
            }
        }));
    }
}

void CleaningRoomModel::WatchClosing(const restaurant::IRestaurantProvider& restaurantProvider) {
    disposer_->Add(foundation::reactive::ReactivePropertyExtensions::SubscribeBlind(
        foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(restaurantProvider.IsOpen()),
        [this] { MakeAllTablesDirty(); }));
    // A restaurant that is already closed makes no switch to false, so the subscription above
    // would miss this case.
    if (!restaurantProvider.IsOpen().Value()) {
        MakeAllTablesDirty();
    }
}

void CleaningRoomModel::MakeAllTablesDirty() {
    for (const auto& table : tables_->GetAllInteractions()) {
        if (table->IsUnlocked()) {
            table->SetDirty();
            // Queues the table even if SetDirty publishes no new state. If the state callback has
            // already queued it and it is still waiting, the queue drops this second entry.
            cleaningQueue_->Enqueue(table);
        }
    }
}

double CleaningRoomModel::TablesPerShift() const {
    const auto& shift = cleanerStaff_->ShiftRangeMinutes();
    // Shift times are in minutes: a shift from 480 to 960 gives 480 * 60 = 28800 game seconds.
    const double shiftGameSeconds = static_cast<double>((shift.To() - shift.From()) * 60.0f);
    const double cleaningGameSeconds =
        gameTimeProvider_->RealTimeToGameTime(duration_.Value()).TotalSeconds();
    // Guards the division below. An upgrade value of 1.0 brings duration_ to (1.0 - 1.0) * base =
    // 0.
    if (cleaningGameSeconds <= 0.0) {
        return 0.0;
    }
    // With 28800 game seconds per shift, 600 per cleaning and 2 cleaners this gives 28800 / 600 *
    // 2 = 96. The result is not rounded and can be fractional.
    return shiftGameSeconds / cleaningGameSeconds * cleanerStaff_->HiredStaff().Value();
}

rooms::AreaComponents::EffectLines CleaningRoomModel::EffectLines() const {
    return {{AreaInformationType::Time, duration_.Value()},
            {AreaInformationType::Power, static_cast<double>(Components().SumOfPowerRequirements())},
            {AreaInformationType::Tables, TablesPerShift()}};
}

}  // namespace corvalla::world::cleaning_room
