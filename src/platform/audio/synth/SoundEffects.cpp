/*
 * Renders short effects sample by sample. Each builder creates a OneShot mix of fixed length, adds
 * notes and clicks at set times, or a filtered noise sweep, and ends with ToClip, which takes the
 * clip's name and a peak level. Layers overlap by addition, so their gains set the balance inside
 * one effect. Random values come from noise sources created inside the call with constant seeds,
 * so no state passes from one effect to the next.
 */
#include "platform/audio/synth/SoundEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/audio/SoundNames.h"
#include "platform/audio/synth/MixBuffer.h"
#include "platform/audio/synth/NoiseSource.h"
#include "platform/audio/synth/Pitch.h"

namespace corvalla::platform::audio::synth {

namespace {

// Hire and TipJar pass their own peaks, 0.65 and 0.6, so changing these two constants leaves them
// as they are.
constexpr double EffectPeak = 0.7;
constexpr double SoftPeak = 0.45;  // for the sounds heard most often

MixBuffer OneShot(int sampleRate, double seconds) {
    return MixBuffer(sampleRate, 1, seconds, MixBuffer::Edges::OneShot);
}

// A few milliseconds of bright noise: the contact of a strike.
void AddClick(MixBuffer& mix, double start, double seconds, double gain, std::uint32_t seed) {
    const int rate = mix.SampleRate();
    // The start is rounded to the nearest frame while the length is cut down: at 48000 Hz, 0.055 s
    // is frame 2640 and 0.004 s is 192 frames. A length below one frame gives a count of 0, and
    // the loop and its division are skipped.
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    const auto count = static_cast<std::int64_t>(seconds * rate);
    NoiseSource noise(seed);
    double low = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double white = noise.Next();
        // A one-pole low-pass follows the noise, and subtracting it below leaves the bright part.
        // If white jumps from 0 to 1, low becomes 0.2 and 0.8 passes.
        low += 0.2 * (white - low);
        // Half a sine wave starts at 0 and falls back near 0, so the burst has no hard edge of its
        // own.
        const double shape = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
        mix.Add(first + i, gain * shape * (white - low));
    }
}

// Noise through a band-pass whose centre glides exponentially from one frequency to another,
// under a smooth swell: the sound of air moving past.
std::shared_ptr<const AudioClip> Swish(int sampleRate, std::string_view name, double fromHz, double toHz,
                                       std::uint32_t seed) {
    constexpr double Seconds = 0.24;
    constexpr double Damping = 0.7;  // 1/Q of the filter
    MixBuffer mix = OneShot(sampleRate, Seconds);
    NoiseSource noise(seed);
    double low = 0.0;
    double band = 0.0;
    const auto count = static_cast<std::int64_t>(mix.FrameCount());
    for (std::int64_t i = 0; i < count; ++i) {
        // Runs from 0 up to just below 1, and drives both the glide and the swell.
        const double x = static_cast<double>(i) / static_cast<double>(count);
        // The state-variable filter stays stable well below a sixth of the rate.
        const double centre = std::min(fromHz * std::pow(toHz / fromHz, x), sampleRate * 0.15);
        // Filter coefficient for this frame's centre. Halfway from 500 to 3000 Hz the centre is
        // about 1225 Hz, the geometric mean, so the glide covers equal musical intervals in equal
        // times. With these endpoints the cap acts only at rates below 20000 Hz.
        const double f = 2.0 * std::sin(std::numbers::pi * centre / sampleRate);
        // The order matters: low takes the band of the previous frame, high uses the new low, and
        // band is updated last. Both values carry over between frames and must stay outside the
        // loop.
        low += f * band;
        const double high = noise.Next() - low - Damping * band;
        band += f * high;
        // Squaring the sine makes the slope zero at the start as well as the level, for a softer
        // onset than AddClick has.
        const double swell = std::pow(std::sin(std::numbers::pi * x), 2.0);
        mix.Add(i, swell * band);
    }
    return mix.ToClip(std::string(name), SoftPeak * 0.75);
}

}  // namespace

std::shared_ptr<const AudioClip> SoundEffects::Cash(int sampleRate) {
    MixBuffer mix = OneShot(sampleRate, 0.5);
    // The two clicks use different seeds so that the strikes don't repeat the same noise.
    AddClick(mix, 0.0, 0.004, 0.15, 11);
    mix.AddNote({0.0, 0.02, Pitch::Hertz("G6"), {0.001, 0.05, 0.3, 0.08}, Timbres::Metal, 0.5, 0.0});
    AddClick(mix, 0.055, 0.004, 0.15, 12);
    // Shares its start of 0.055 s with the click and the E6 bell an octave below, so the three are
    // heard as one strike. Move them together.
    mix.AddNote({0.055, 0.08, Pitch::Hertz("E7"), {0.001, 0.2, 0.4, 0.35}, Timbres::Metal, 0.8, 0.0});
    mix.AddNote({0.055, 0.08, Pitch::Hertz("E6"), {0.002, 0.2, 0.4, 0.35}, Timbres::Bell, 0.3, 0.0});
    return mix.ToClip(std::string(SoundNames::Cash), EffectPeak);
}

std::shared_ptr<const AudioClip> SoundEffects::Upgrade(int sampleRate) {
    constexpr std::string_view Steps[] = {"C5", "E5", "G5", "C6"};
    constexpr std::string_view Sparkle[] = {"E6", "G6", "C7"};
    MixBuffer mix = OneShot(sampleRate, 0.8);
    // The bound must match the length of Steps, and the test for the last note below depends on it
    // too.
    for (int i = 0; i < 4; ++i) {
        const double start = 0.065 * i;
        const bool last = i == 3;
        const Adsr envelope{0.003, 0.1, 0.6, last ? 0.3 : 0.1};
        const double frequency = Pitch::Hertz(Steps[i]);
        mix.AddNote({start, last ? 0.25 : 0.08, frequency, envelope, Timbres::Marimba, 0.6, 0.0});
        // Doubling the frequency adds a quiet bell one octave above each step.
        mix.AddNote({start, last ? 0.25 : 0.08, frequency * 2.0, envelope, Timbres::Bell, 0.15, 0.0});
    }
    for (int i = 0; i < 3; ++i) {
        // The first sparkle comes at 0.26 s, one 0.065 s step after the last arpeggio note at
        // 0.195 s.
        mix.AddNote({0.26 + 0.04 * i,
                     0.03,
                     Pitch::Hertz(Sparkle[i]),
                     {0.002, 0.05, 0.3, 0.15},
                     Timbres::Bell,
                     0.12,
                     0.0});
    }
    return mix.ToClip(std::string(SoundNames::Upgrade), EffectPeak);
}

std::shared_ptr<const AudioClip> SoundEffects::Tap(int sampleRate) {
    MixBuffer mix = OneShot(sampleRate, 0.06);
    // A sustain level of 0 lets the note die away by its decay alone, which keeps the tap dry.
    mix.AddNote({0.0, 0.015, 1100.0, {0.0008, 0.02, 0.0, 0.012}, Timbres::Marimba, 0.6, 0.0});
    mix.AddNote({0.0, 0.01, 320.0, {0.0008, 0.015, 0.0, 0.01}, Timbres::Bass, 0.4, 0.0});
    AddClick(mix, 0.0, 0.003, 0.08, 21);
    return mix.ToClip(std::string(SoundNames::Tap), SoftPeak);
}

std::shared_ptr<const AudioClip> SoundEffects::Hire(int sampleRate) {
    MixBuffer mix = OneShot(sampleRate, 0.9);
    const Adsr envelope{0.002, 0.3, 0.35, 0.5};
    mix.AddNote({0.0, 0.1, Pitch::Hertz("G5"), envelope, Timbres::Bell, 0.7, 0.0});
    mix.AddNote({0.16, 0.1, Pitch::Hertz("C6"), envelope, Timbres::Bell, 0.8, 0.0});
    return mix.ToClip(std::string(SoundNames::Hire), 0.65);
}

std::shared_ptr<const AudioClip> SoundEffects::TipJar(int sampleRate) {
    MixBuffer mix = OneShot(sampleRate, 0.45);
    NoiseSource chance(7);
    mix.AddNote({0.0, 0.03, Pitch::Hertz("C6"), {0.002, 0.1, 0.2, 0.15}, Timbres::Bell, 0.15, 0.0});
    for (int i = 0; i < 7; ++i) {
        // The random delay is shorter than the 0.045 s spacing, so the coins keep their order.
        // Start and frequency draw from the same sequence, so adding or swapping a draw changes
        // the coins that follow.
        const double start = 0.045 * i + chance.Between(0.0, 0.02);
        const double frequency = chance.Between(2800.0, 4600.0);
        // Falls from 0.6 for the first coin to 0.24 for the seventh, and scales the click as well.
        const double gain = 0.6 * (1.0 - 0.1 * i);
        AddClick(mix, start, 0.003, 0.05 * gain, static_cast<std::uint32_t>(31 + i));
        mix.AddNote({start, 0.02, frequency, {0.0008, 0.06, 0.1, 0.06}, Timbres::Metal, gain, 0.0});
    }
    return mix.ToClip(std::string(SoundNames::TipJar), 0.6);
}

std::shared_ptr<const AudioClip> SoundEffects::PanelOpen(int sampleRate) {
    return Swish(sampleRate, SoundNames::PanelOpen, 500.0, 3000.0, 41);
}

std::shared_ptr<const AudioClip> SoundEffects::PanelClose(int sampleRate) {
    // The opening sweep with its endpoints swapped, over different noise.
    return Swish(sampleRate, SoundNames::PanelClose, 3000.0, 500.0, 42);
}

}  // namespace corvalla::platform::audio::synth
