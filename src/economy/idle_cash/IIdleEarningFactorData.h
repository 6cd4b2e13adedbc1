#pragma once

namespace corvalla::economy::idle_cash {

// The share of the estimated income earned at each star rating.
class IIdleEarningFactorData {
public:
    virtual ~IIdleEarningFactorData() = default;

    // KeyNotFoundError for a rating without a row.
    virtual double GetFactorByStarLevel(int stars) const = 0;
};

}  // namespace corvalla::economy::idle_cash
