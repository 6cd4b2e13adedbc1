#pragma once

#include <cstdint>

namespace corvalla::platform::audio::synth {

// White noise from a seeded xorshift generator: the same seed gives the same noise on every run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // The next value, evenly spread over [-1, 1).
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

    // The next value, evenly spread over [low, high).
    double Between(double low, double high) { return low + (high - low) * 0.5 * (Next() + 1.0); }

private:
    std::uint32_t state_;
};

}  // namespace corvalla::platform::audio::synth
