#pragma once

namespace corvalla::shell::services::random {

// Uniform random numbers; every random choice of the game goes through this one generator.
// A range whose upper end is not above its lower end gives the lower end.
class IRandomNumberService {
public:
    virtual ~IRandomNumberService() = default;

    // In [minInclusive, maxExclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // In [minInclusive, maxInclusive], both ends included.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // Drawn in single precision: both ends are narrowed to float, the float range is drawn and
    // the result widened back, so every result is an exact float.
    virtual double Range(double minInclusive, double maxInclusive) = 0;
};

}  // namespace corvalla::shell::services::random
