#pragma once

namespace corvalla::economy::stats {

// A statistic from a level.
class IStatCalculator0 {
public:
    virtual ~IStatCalculator0() = default;
    virtual double CalculateValue(int level) const = 0;
};

}  // namespace corvalla::economy::stats
