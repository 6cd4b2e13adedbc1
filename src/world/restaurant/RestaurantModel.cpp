/*
 * Turns the clock's time of day into the open, entrance and guest flags. Each clock value goes
 * through OnTimeOfDay, which sets the first two; a change of the open flag or of the host's
 * working state then triggers UpdateCanReceiveGuests.
 */
#include "world/restaurant/RestaurantModel.h"

#include "economy/staff/StaffType.h"
#include "foundation/reactive/ReactivePropertyExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::world::restaurant {

// The hours are read through restaurantData_, not the parameter, which has already been moved
// from.
RestaurantModel::RestaurantModel(
    std::shared_ptr<IRestaurantData> restaurantData,
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection)
    : restaurantData_(std::move(restaurantData)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      hostStaffProvider_(
          staffCollection->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Host)->Provider()),
      openingMinutes_(restaurantData_->OpenAtMinute(), restaurantData_->CloseAtMinute()),
      entranceCloseMinutes_(restaurantData_->EntranceClosesAtMinutes(),
                            restaurantData_->EntranceOpensAtMinutes()),
      openMinutes_(restaurantData_->CloseAtMinute() - restaurantData_->OpenAtMinute()) {
    disposer_->Add(isOpen_.AsDisposable());
    disposer_->Add(isEntranceOpen_.AsDisposable());
    disposer_->Add(canReceiveGuests_.AsDisposable());
    // Subscribed before the guest flag, so that flag is first computed from an open state that
    // matches the clock.
    disposer_->Add(gameTimeProvider_->GameTime().Subscribe(
        [this](const platform::time::TimeSpan& time) { OnTimeOfDay(time.TotalMinutes()); }));
    disposer_->Add(foundation::reactive::ReactivePropertyExtensions::SubscribeBlind(
        platform::rx::Merge(isOpen_.AsObservable(), hostStaffProvider_->IsWorking().AsObservable()),
        [this] { UpdateCanReceiveGuests(); }));
}

void RestaurantModel::OnTimeOfDay(double minute) {
    const auto open = static_cast<double>(openingMinutes_.From());
    const auto close = static_cast<double>(openingMinutes_.To());
    // Both ends are excluded: with hours 600 to 1320, minute 600 is still closed, 600.5 is open
    // and 1320 is closed.
    isOpen_.SetValue(open < minute && minute < close);

    const auto entranceCloses = static_cast<double>(entranceCloseMinutes_.From());
    const auto entranceOpens = static_cast<double>(entranceCloseMinutes_.To());
    // Closed from 60 and open from 540 means minute 61 is closed, while 60 and 540 are open. If
    // the closing minute is not below the opening one, the door never closes.
    isEntranceOpen_.SetValue(!(entranceCloses < minute && minute < entranceOpens));
}

void RestaurantModel::UpdateCanReceiveGuests() {
    canReceiveGuests_.SetValue(isOpen_.Value() && hostStaffProvider_->IsWorking().Value());
}

}  // namespace corvalla::world::restaurant
