#pragma once

#include <cstdint>

namespace corvalla::platform::render {

// A small seeded generator (SplitMix64) whose sequence is the same on every platform and
// standard library, so a particle effect with a given seed always looks the same.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Next01() { return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f); }
    float Range(float from, float to) { return from + (to - from) * Next01(); }

private:
    std::uint64_t state_;
};

}  // namespace corvalla::platform::render
