#pragma once

namespace corvalla::economy::collectible_cash {

// The tip jar's design values.
class ICollectibleCashData {
public:
    virtual ~ICollectibleCashData() = default;

    // Real seconds between two tips (above 0).
    virtual double TapJarIntervalSeconds() const = 0;
    // The tip per unlocked table.
    virtual double TapJarCashFactor() const = 0;
    // The most the jar holds.
    virtual double MaxCashAmount() const = 0;
};

}  // namespace corvalla::economy::collectible_cash
