/*
 * Offers the savegame's rate-us flag as a reactive property that callers can read, observe and
 * set.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rate_us/IRateUsPersistence.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/RateUsSavegame.h"

namespace corvalla::outside::rate_us {

// Savegame scene: the rate-us answer around the loaded record; every value is written into the
// record at once.
class RateUsPersistence final : public foundation::lifetime::AbstractDisposableFeature, public IRateUsPersistence {
public:
    using Interfaces = platform::di::Interfaces<IRateUsPersistence>;
    using Dependencies = platform::di::Deps<shell::savegame::RateUsSavegame>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    explicit RateUsPersistence(std::shared_ptr<shell::savegame::RateUsSavegame> rateUsSavegame);

    // The reference is mutable: setting the property is how an answer reaches the record, through
    // the constructor's subscription.
    platform::rx::ReactiveProperty<bool>& HasSeenRateUsPanel() override { return hasSeenRateUsPanel_; }

private:
    // Must stay declared before hasSeenRateUsPanel_, whose initial value is read through this
    // pointer; members are initialised in declaration order.
    std::shared_ptr<shell::savegame::RateUsSavegame> rateUsSavegame_;
    platform::rx::ReactiveProperty<bool> hasSeenRateUsPanel_;
};

}  // namespace corvalla::outside::rate_us
