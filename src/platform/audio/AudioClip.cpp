/*
 * Takes over the samples and rejects a malformed clip by throwing, so the frame and length
 * arithmetic in the class can divide without checks.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if (sampleRate_ <= 0) {
        throw core::ArgumentOutOfRangeError("sampleRate", "The sample rate must be positive");
    }
    if (channels_ != 1 && channels_ != 2) {
        throw core::ArgumentOutOfRangeError("channels", "A clip is mono or stereo");
    }
    // The channel check above rules out a zero divisor. Five stereo samples leave 5 % 2 = 1 and
    // throw; none at all pass as an empty clip.
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw core::ArgumentError("The samples of clip '" + name_ + "' are not a whole number of frames");
    }
}

}  // namespace corvalla::platform::audio
