/*
 * Fills the tip jar on a timer and empties it on request. Initialize subscribes to the interval, a
 * tick that meets the conditions calls AddTips, and Collect moves the whole amount to the cash
 * gain gateway.
 */
#include "economy/collectible_cash/CollectibleCashModel.h"

#include <algorithm>

#include "platform/rx/Observable.h"
#include "platform/time/TimeSpan.h"

namespace corvalla::economy::collectible_cash {

CollectibleCashModel::CollectibleCashModel(
    std::shared_ptr<ICollectibleCashData> collectibleCashData,
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
    std::shared_ptr<world::dining_room::IDiningRoomProvider> diningRoomProvider,
    std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : collectibleCashData_(std::move(collectibleCashData)),
      restaurantProvider_(std::move(restaurantProvider)),
      diningRoomProvider_(std::move(diningRoomProvider)),
      tableInteractionResolver_(std::move(tableInteractionResolver)),
      cashGainModifier_(std::move(cashGainModifier)),
      scheduler_(std::move(scheduler)) {
    disposer_->Add(amount_.AsDisposable());
}

// The interval's callback captures this, so it must be ended before the members go.
CollectibleCashModel::~CollectibleCashModel() {
    disposer_->Dispose();
}

void CollectibleCashModel::Initialize() {
    const auto period =
        platform::time::TimeSpan::FromSeconds(collectibleCashData_->TapJarIntervalSeconds()).ToChrono();
    disposer_->Add(platform::rx::Interval(period, scheduler_).Subscribe([this] {
        // The timer keeps running while the conditions fail; such a tick is skipped and not made
        // up later.
        if (restaurantProvider_->IsOpen().Value() && tableInteractionResolver_->IsAnyInteractionOccupied()) {
            AddTips();
        }
    }));
}

void CollectibleCashModel::AddTips() {
    int tables = 0;
    for (const auto& [type, count] : diningRoomProvider_->UnlockedTableCounts()) {
        tables += count;
    }
    // The cap applies to the sum, and the excess is lost: with factor 2, 5 tables, 95 in the jar
    // and a cap of 100, 105 becomes 100.
    amount_.SetValue(std::min(collectibleCashData_->TapJarCashFactor() * tables + amount_.Value(),
                              collectibleCashData_->MaxCashAmount()));
}

void CollectibleCashModel::Collect(const platform::core::Vector3& position) {
    const double tips = amount_.Value();
    if (!(tips > 0.0)) {
        return;
    }
    // The jar is emptied before paying, so a Collect made during the payment finds 0 and cannot
    // pay the same tips twice.
    amount_.SetValue(0.0);
    cashGainModifier_->GainCashAmount(tips, position);
}

}  // namespace corvalla::economy::collectible_cash
