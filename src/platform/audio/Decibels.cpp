/*
 * Converts between decibels and linear gain, with both ends of the fader range pinned to exact
 * values.
 */
#include "platform/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace corvalla::platform::audio {

float Decibels::ToGain(float decibels) {
    if (!(decibels > Silence)) {
        return 0.0f;
    }
    if (decibels >= Unity) {
        return 1.0f;
    }
    // For example, -20 dB gives 0.1.
    return std::pow(10.0f, decibels / 20.0f);
}

float Decibels::FromGain(float gain) {
    if (!(gain > 0.0f)) {
        return Silence;
    }
    if (gain >= 1.0f) {
        return Unity;
    }
    // A tiny gain can fall below the range: 0.00001 is -100 dB and is raised to -80.
    return std::max(Silence, 20.0f * std::log10(gain));
}

float Decibels::ClampToFader(float decibels) {
    return std::clamp(decibels, Silence, Unity);
}

}  // namespace corvalla::platform::audio
