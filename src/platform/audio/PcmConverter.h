#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio {

// Turns a clip's float samples into signed 16-bit PCM in the layout a device or a file wants.
struct PcmConverter {
    // One float sample in 16 bits: clamped to [-1, 1], rounded; NaN becomes silence.
    static std::int16_t ToPcm16(float sample);

    // The clip as interleaved 16-bit frames at the given rate (linear interpolation when it differs
    // from the clip's) and channel count (1 or 2: mono is copied to both sides, stereo is averaged
    // down). Throws ArgumentOutOfRangeError for a rate <= 0 or another channel count.
    static std::vector<std::int16_t> ToPcm16(const AudioClip& clip, int sampleRate, int channels);
};

}  // namespace corvalla::platform::audio
