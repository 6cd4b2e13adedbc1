/*
 * Mixes notes and single values into one buffer of doubles, then turns it into a clip of floats.
 * Notes are rendered frame by frame and go through the same adding step as single values, which
 * applies panning and decides what happens outside the buffer. Values may exceed full scale while
 * mixing, because scaling waits until the clip is made.
 */
#include "platform/audio/synth/MixBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Errors.h"

namespace corvalla::platform::audio::synth {

namespace {

constexpr double FadeInSeconds = 0.001;
constexpr double FadeOutSeconds = 0.005;

double Smooth(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

}  // namespace

MixBuffer::MixBuffer(int sampleRate, int channels, double lengthSeconds, Edges edges)
    : sampleRate_(sampleRate), channels_(channels), frames_(0), edges_(edges) {
    if (sampleRate_ <= 0) {
        throw core::ArgumentOutOfRangeError("sampleRate", "The sample rate must be positive");
    }
    if (channels_ != 1 && channels_ != 2) {
        throw core::ArgumentOutOfRangeError("channels", "A clip is mono or stereo");
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(lengthSeconds > 0.0) || !std::isfinite(lengthSeconds)) {
        throw core::ArgumentOutOfRangeError("lengthSeconds", "A clip must have a length");
    }
    frames_ = static_cast<std::size_t>(std::llround(lengthSeconds * sampleRate_));
    samples_.assign(frames_ * static_cast<std::size_t>(channels_), 0.0);
}

void MixBuffer::Add(std::int64_t frame, double value, double pan) {
    const auto frames = static_cast<std::int64_t>(frames_);
    if (edges_ == Edges::Loop) {
        // The remainder of a negative number is negative in C++, hence the second step: in 100
        // frames, frame -1 gives -1, then 99, and frame 103 gives 3.
        frame = ((frame % frames) + frames) % frames;
    } else if (frame < 0 || frame >= frames) {
        return;
    }
    const auto base = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_);
    if (channels_ == 1) {
        samples_[base] += value;
        return;
    }
    // Maps pan -1..1 to an angle of 0..pi/2, so the squares of the two gains sum to 1: the centre
    // gives each side about 0.707, and -1 gives left 1 and right 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    samples_[base] += value * std::cos(angle);
    samples_[base + 1] += value * std::sin(angle);
}

void MixBuffer::AddNote(const NoteSpec& note) {
    if (note.timbre == nullptr) {
        return;
    }
    const auto first = static_cast<std::int64_t>(std::llround(note.start * sampleRate_));
    const auto count = static_cast<std::int64_t>(std::ceil(note.envelope.Length(note.gate) * sampleRate_));
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate_;
        const double level = note.envelope.Level(t, note.gate);
        if (level > 0.0) {
            Add(first + i, note.gain * level * note.timbre(t, note.frequency), note.pan);
        }
    }
}

std::shared_ptr<const AudioClip> MixBuffer::ToClip(std::string name, double peak) const {
    // Works on a copy, so the buffer keeps its unfaded, unscaled mix and can take more notes
    // afterwards.
    std::vector<double> mix = samples_;
    if (edges_ == Edges::OneShot) {
        const double fadeIn = FadeInSeconds * sampleRate_;
        const double fadeOut = FadeOutSeconds * sampleRate_;
        for (std::size_t f = 0; f < frames_; ++f) {
            const double fromEnd = static_cast<double>(frames_ - 1 - f);
            // At 44100 Hz the fades span 44.1 and 220.5 frames; the first and last frames get gain
            // 0.
            const double gain = Smooth(static_cast<double>(f) / fadeIn) * Smooth(fromEnd / fadeOut);
            for (int c = 0; c < channels_; ++c) {
                mix[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] *= gain;
            }
        }
    }
    double loudest = 0.0;
    for (double sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Scaling follows the fades, so the peak is measured on what is heard: a loudest value of 2
    // with peak 0.5 gives 0.25.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return std::make_shared<const AudioClip>(std::move(name), sampleRate_, channels_, std::move(samples));
}

}  // namespace corvalla::platform::audio::synth
