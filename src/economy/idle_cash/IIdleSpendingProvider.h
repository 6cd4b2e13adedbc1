#pragma once

#include <map>

#include "economy/staff/StaffType.h"

namespace corvalla::economy::idle_cash {

// The wages of the latest time away.
class IIdleSpendingProvider {
public:
    virtual ~IIdleSpendingProvider() = default;

    virtual double CashSpent() const = 0;
    // Every staff type, 0 where nobody quit.
    virtual const std::map<staff::StaffType, int>& StaffFired() const = 0;
    // Pays the wages of every whole game day of that time away.
    virtual void UpdateIdleSpending(double idleSeconds) = 0;
};

}  // namespace corvalla::economy::idle_cash
