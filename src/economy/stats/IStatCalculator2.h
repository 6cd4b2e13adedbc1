#pragma once

namespace corvalla::economy::stats {

// A statistic from two others.
class IStatCalculator2 {
public:
    virtual ~IStatCalculator2() = default;
    virtual double CalculateValue(double stat1, double stat2) const = 0;
};

}  // namespace corvalla::economy::stats
