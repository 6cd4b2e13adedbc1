#pragma once

#include <memory>

#include "platform/rx/IDisposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::stats {

// How a bonus joins a node's factor, and how it is taken back.
class IBonusAddingStrategy {
public:
    virtual ~IBonusAddingStrategy() = default;

    // The factor of a node without bonuses.
    virtual double DefaultValue() const = 0;
    // Applies the bonus to ownBonus; disposing the result takes it back (once, and not at all
    // once the property is gone).
    virtual platform::rx::DisposablePtr AddBonus(
        const std::shared_ptr<platform::rx::ReactiveProperty<double>>& ownBonus, double boostValue) const = 0;
};

}  // namespace corvalla::economy::stats
