#pragma once

#include <cstdint>
#include <random>

#include "platform/di/Dependencies.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::shell::services::random {

// IRandomNumberService over one Mersenne Twister, seeded from the device's entropy source, or
// from a given seed so tests can replay a sequence. Main thread only.
class RandomNumberService final : public IRandomNumberService {
public:
    using Interfaces = platform::di::Interfaces<IRandomNumberService>;
    using Dependencies = platform::di::Deps<>;
    RandomNumberService();
    explicit RandomNumberService(std::uint32_t seed);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    double Range(double minInclusive, double maxInclusive) override;

private:
    std::mt19937 generator_;
};

}  // namespace corvalla::shell::services::random
