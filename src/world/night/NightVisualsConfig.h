#pragma once

namespace corvalla::world::night {

// How the dressing's night lights fade (configuration supplied with the scene): a fade waits
// FadeDelay seconds, then changes the lights over FadeDuration seconds.
struct NightVisualsConfig {
    float FadeDuration = 0.0f;
    float FadeDelay = 0.0f;

    // ArgumentOutOfRangeError naming the field for a negative or non-finite value.
    NightVisualsConfig(float fadeDuration, float fadeDelay);
};

}  // namespace corvalla::world::night
