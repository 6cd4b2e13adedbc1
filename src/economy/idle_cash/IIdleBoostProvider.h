#pragma once

namespace corvalla::economy::idle_cash {

// The ad boost's part in a time away.
class IIdleBoostProvider {
public:
    virtual ~IIdleBoostProvider() = default;
    // The extra income factor for a stretch of that many seconds ending now: the share of it
    // inside the boost window times (BoostFactor - 1); 0 without a boost.
    virtual double GetEffectiveBoostFactor(double idleSeconds) const = 0;
};

}  // namespace corvalla::economy::idle_cash
