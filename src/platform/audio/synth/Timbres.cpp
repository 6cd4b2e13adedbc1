/*
 * Each instrument is a stateless sum of Partial calls, its character set by their frequency
 * ratios, amplitudes and decay times.
 */
#include "platform/audio/synth/Timbres.h"

#include <cmath>
#include <numbers>

namespace corvalla::platform::audio::synth {

namespace {

// Sine phase starts at 0, so every partial is silent at t = 0. After decaySeconds its level is
// down to about 37%.
double Partial(double t, double frequency, double ratio, double amplitude, double decaySeconds) {
    return amplitude * std::exp(-t / decaySeconds) * std::sin(2.0 * std::numbers::pi * frequency * ratio * t);
}

}  // namespace

double Timbres::Marimba(double t, double f) {
    return Partial(t, f, 1.0, 1.0, 0.45) + Partial(t, f, 4.0, 0.25, 0.03) + Partial(t, f, 2.0, 0.08, 0.2);
}

double Timbres::Pluck(double t, double f) {
    double sum = 0.0;
    for (int k = 1; k <= 6; ++k) {
        // The k-th harmonic is k times weaker and fades k times faster, so the highs go first.
        sum += Partial(t, f, k, 1.0 / k, 0.35 / k);
    }
    return sum;
}

double Timbres::Bass(double t, double f) {
    return Partial(t, f, 1.0, 1.0, 0.6) + Partial(t, f, 2.0, 0.35, 0.15) + Partial(t, f, 3.0, 0.12, 0.08);
}

double Timbres::Bell(double t, double f) {
    // Amplitudes add up to 2.05 here, so a timbre can exceed 1 before gain is applied.
    return Partial(t, f, 1.0, 1.0, 0.7) + Partial(t, f, 2.0, 0.4, 0.35) + Partial(t, f, 2.76, 0.25, 0.2) +
           Partial(t, f, 5.4, 0.1, 0.08) + Partial(t, f, 1.003, 0.3, 0.6);  // slow beating, like a real bell
}

double Timbres::Metal(double t, double f) {
    return Partial(t, f, 1.0, 1.0, 0.25) + Partial(t, f, 1.51, 0.6, 0.15) + Partial(t, f, 2.37, 0.4, 0.08) +
           Partial(t, f, 3.93, 0.2, 0.04);
}

}  // namespace corvalla::platform::audio::synth
