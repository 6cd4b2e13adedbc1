/*
 * Holds the opening rules as two minute ranges and publishes their outcome as three flags. The
 * ranges are copied from the data at construction; after that only the clock and the host staff
 * cause changes. The guest flag is derived from the open flag, so it must not be set on its own.
 */
#pragma once

#include <memory>

#include "economy/game_time/IGameTimeProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "foundation/extensions/Range.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::restaurant {

// Opening hours and guest admission. All three flags hold a value as soon as the model exists,
// because the clock always has a time of day; CanReceiveGuests stays false until the host staff
// has seen its first time of day.
class RestaurantModel final : public foundation::lifetime::AbstractDisposableFeature,
                              public IRestaurantProvider {
public:
    using Interfaces = platform::di::Interfaces<IRestaurantProvider>;
    using Dependencies = platform::di::Deps<IRestaurantData, economy::game_time::IGameTimeProvider,
                                            economy::staff::IAreaStaffCollectionProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // A staff collection without a Host entry throws std::out_of_range.
    RestaurantModel(std::shared_ptr<IRestaurantData> restaurantData,
                    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider,
                    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection);

    // Hours of 600 to 1320 give 720.
    int OpenMinutes() const override { return openMinutes_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return isOpen_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsEntranceOpen() const override {
        return isEntranceOpen_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanReceiveGuests() const override {
        return canReceiveGuests_;
    }

    const foundation::extensions::Range<int>& OpeningMinutes() const { return openingMinutes_; }
    const foundation::extensions::Range<int>& EntranceCloseMinutes() const { return entranceCloseMinutes_; }

private:
    // Sets isOpen_ before isEntranceOpen_, so a listener to the open flag may still see the
    // entrance's previous state.
    void OnTimeOfDay(double minute);
    // Reads both inputs afresh, so it does not matter which of them triggered it.
    void UpdateCanReceiveGuests();

    // Declared first because members are initialized in declaration order and the ranges below are
    // read through it.
    std::shared_ptr<IRestaurantData> restaurantData_;
    std::shared_ptr<economy::game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<economy::staff::IAreaStaffProvider> hostStaffProvider_;
    foundation::extensions::Range<int> openingMinutes_;
    // Runs from the closing to the opening minute, the reverse of openingMinutes_, because it
    // describes when the door is shut.
    foundation::extensions::Range<int> entranceCloseMinutes_;
    // Fixed at construction, like the ranges; later edits to the design row do not reach it.
    int openMinutes_;
    // The false defaults of this flag and the entrance flag last only until the constructor
    // subscribes to the clock.
    platform::rx::ReactiveProperty<bool> isOpen_{false};
    platform::rx::ReactiveProperty<bool> isEntranceOpen_{false};
    platform::rx::ReactiveProperty<bool> canReceiveGuests_{false};
};

}  // namespace corvalla::world::restaurant
