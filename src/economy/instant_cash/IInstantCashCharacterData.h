#pragma once

namespace corvalla::economy::instant_cash {

// The VIP guest's design values.
class IInstantCashCharacterData {
public:
    virtual ~IInstantCashCharacterData() = default;

    // The offer is the daily income times a factor drawn from this range.
    virtual double MinDailyIncomeFactor() const = 0;
    virtual double MaxDailyIncomeFactor() const = 0;
    // Visits may start at the hours divisible by this (1 or more).
    virtual int SpawnIntervalHours() const = 0;
    // Real seconds a visit lasts at most (above 0).
    virtual double AvailableForSeconds() const = 0;
};

}  // namespace corvalla::economy::instant_cash
