#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::collectible_cash {

// The tip jar as its view reads it.
class ICollectibleCashProvider {
public:
    virtual ~ICollectibleCashProvider() = default;
    // The tips in the jar.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& Amount() const = 0;
};

// The player's tap on the jar.
class ICollectibleCashModifier {
public:
    virtual ~ICollectibleCashModifier() = default;
    // Credits the tips, floating them at the position, and empties the jar; an empty jar does
    // nothing (a second tap in the same frame).
    virtual void Collect(const platform::core::Vector3& position) = 0;
};

}  // namespace corvalla::economy::collectible_cash
