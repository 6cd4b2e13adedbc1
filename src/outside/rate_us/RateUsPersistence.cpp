/*
 * Starts a reactive flag from the loaded savegame record and copies its values back through a
 * subscription.
 */
#include "outside/rate_us/RateUsPersistence.h"

#include "platform/core/Errors.h"

namespace corvalla::outside::rate_us {

RateUsPersistence::RateUsPersistence(std::shared_ptr<shell::savegame::RateUsSavegame> rateUsSavegame)
    : rateUsSavegame_(platform::core::RequireNotNull(std::move(rateUsSavegame), "rateUsSavegame")),
      hasSeenRateUsPanel_(rateUsSavegame_->HasSeenRateUsPanel) {
    disposer_->Add(hasSeenRateUsPanel_.AsDisposable());
    // The callback holds its own shared pointer to the record, so the record lives as long as the
    // subscription.
    disposer_->Add(hasSeenRateUsPanel_.Subscribe(
        [record = rateUsSavegame_](bool seen) { record->HasSeenRateUsPanel = seen; }));
}

}  // namespace corvalla::outside::rate_us
