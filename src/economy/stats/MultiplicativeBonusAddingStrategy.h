#pragma once

#include "economy/stats/IBonusAddingStrategy.h"

namespace corvalla::economy::stats {

// Bonuses multiply the factor and are divided back out when disposed, in any order. A bonus of 0
// (which could never be divided back out) or a non-finite one is refused with
// ArgumentOutOfRangeError naming "bonus".
class MultiplicativeBonusAddingStrategy final : public IBonusAddingStrategy {
public:
    double DefaultValue() const override { return 1.0; }
    platform::rx::DisposablePtr AddBonus(
        const std::shared_ptr<platform::rx::ReactiveProperty<double>>& ownBonus,
        double boostValue) const override;
};

}  // namespace corvalla::economy::stats
