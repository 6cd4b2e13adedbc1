/*
 * Computes a note's loudness at a moment from its envelope and gate time, without stored state, so
 * times may be asked for in any order.
 */
#include "platform/audio/synth/Adsr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvalla::platform::audio::synth {

namespace {

// 0 -> 1 along half a cosine: flat at both ends.
double Smooth(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

double Adsr::Level(double t, double gate) const {
    if (!(t > 0.0)) {
        return 0.0;
    }
    const auto held = [this](double time) {
        if (time < attack) {
            return Smooth(time / attack);
        }
        if (time < attack + decay) {
            return 1.0 - (1.0 - sustain) * Smooth((time - attack) / decay);
        }
        return sustain;
    };
    if (t < gate) {
        return held(t);
    }
    if (t >= gate + release) {
        return 0.0;
    }
    // The release falls from the level reached at the gate, not from sustain, so a key let go
    // mid-attack causes no jump.
    return held(gate) * (1.0 - Smooth((t - gate) / release));
}

}  // namespace corvalla::platform::audio::synth
