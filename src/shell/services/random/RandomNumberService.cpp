#include "shell/services/random/RandomNumberService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvalla::shell::services::random {

namespace {

// A double narrowed to float, held at the largest finite floats instead of leaving their range.
float NarrowToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(std::clamp(value, -largest, largest));
}

}  // namespace

RandomNumberService::RandomNumberService() : generator_(std::random_device{}()) {}

RandomNumberService::RandomNumberService(std::uint32_t seed) : generator_(seed) {}

int RandomNumberService::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float RandomNumberService::Range(float minInclusive, float maxInclusive) {
    // Also true when either end is NaN.
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    // 24 random bits over 2^24 - 1 steps: a fraction in [0, 1] that reaches both ends.
    constexpr double steps = static_cast<double>((1u << 24) - 1u);
    const double fraction = static_cast<double>(generator_() >> 8) / steps;
    const double span = static_cast<double>(maxInclusive) - static_cast<double>(minInclusive);
    const auto value = static_cast<float>(static_cast<double>(minInclusive) + span * fraction);
    return std::clamp(value, minInclusive, maxInclusive);
}

double RandomNumberService::Range(double minInclusive, double maxInclusive) {
    return static_cast<double>(Range(NarrowToFloat(minInclusive), NarrowToFloat(maxInclusive)));
}

}  // namespace corvalla::shell::services::random
