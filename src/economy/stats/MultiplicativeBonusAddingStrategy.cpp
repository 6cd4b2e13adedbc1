/*
 * Multiplies a bonus into a shared factor and returns a disposable that divides the same value out
 * again. With bonuses 2 and 3 the factor goes from 1 to 6; disposing the first leaves 3.
 */
#include "economy/stats/MultiplicativeBonusAddingStrategy.h"

#include <cmath>
#include <memory>

#include "economy/stats/BoostReverser.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::stats {

platform::rx::DisposablePtr MultiplicativeBonusAddingStrategy::AddBonus(
    const std::shared_ptr<platform::rx::ReactiveProperty<double>>& ownBonus, double boostValue) const {
    if (boostValue == 0.0 || !std::isfinite(boostValue)) {
        throw platform::core::ArgumentOutOfRangeError("bonus",
                                                      "A bonus must be a finite number other than 0");
    }
    if (!ownBonus) {
        throw platform::core::ArgumentNullError("ownBonus");
    }
    ownBonus->SetValue(ownBonus->Value() * boostValue);
    // Held weakly, so an outstanding bonus does not keep its factor alive; a late Dispose then
    // changes nothing.
    std::weak_ptr<platform::rx::ReactiveProperty<double>> weak = ownBonus;
    return std::make_shared<BoostReverser>([weak, boostValue] {
        if (auto factor = weak.lock()) {
            factor->SetValue(factor->Value() / boostValue);
        }
    });
}

}  // namespace corvalla::economy::stats
