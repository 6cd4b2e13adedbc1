#pragma once

#include "economy/stats/StatType.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::stats {

// A live derived number of the game.
class IStatValue {
public:
    virtual ~IStatValue() = default;

    // Built on first use, then kept until the stat's bag ends.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CurrentValue() const = 0;
    virtual stats::StatType StatType() const = 0;
};

}  // namespace corvalla::economy::stats
