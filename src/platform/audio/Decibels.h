#pragma once

namespace corvalla::platform::audio {

// Conversions between the mixer's decibel faders and the linear gain applied to samples.
struct Decibels {
    // A fader at or below this level is silent: its gain is exactly 0.
    static constexpr float Silence = -80.0f;
    // Full level. The device cannot amplify, so a fader never goes above it.
    static constexpr float Unity = 0.0f;

    // 10^(dB/20) for levels between Silence and Unity; 0 at or below Silence (NaN too), 1 above Unity.
    static float ToGain(float decibels);
    // The inverse of ToGain: Silence for a gain of 0 or less, Unity for 1 or more.
    static float FromGain(float gain);
    // Clamps a level into the fader's range [Silence, Unity].
    static float ClampToFader(float decibels);
};

}  // namespace corvalla::platform::audio
