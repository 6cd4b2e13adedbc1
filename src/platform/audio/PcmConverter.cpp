/*
 * Resamples a clip and converts it to 16-bit integers in one pass. For each output frame the clip
 * overload works out the matching position in the source, lets SampleAt interpolate and mix the
 * channels there, and rounds the result with the single-sample overload.
 */
#include "platform/audio/PcmConverter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

namespace {

// The clip's sample at a fractional frame position, linearly interpolated, for one output channel.
float SampleAt(const AudioClip& clip, double frame, int outChannel, int outChannels) {
    // The clip must not be empty, or frames - 1 would wrap around. Near the end both neighbours
    // are held at the last frame: in a clip of four frames, position 3.5 gives first = second = 3,
    // so the last sample is repeated instead of reading past the buffer.
    const auto samples = clip.Samples();
    const std::size_t frames = clip.FrameCount();
    const auto first = std::min(static_cast<std::size_t>(frame), frames - 1);
    const std::size_t second = std::min(first + 1, frames - 1);
    const auto t = static_cast<float>(frame - static_cast<double>(first));
    const auto channelValue = [&](std::size_t f) {
        const std::size_t base = f * static_cast<std::size_t>(clip.Channels());
        if (clip.Channels() == 1) {
            return samples[base];
        }
        return outChannels == 2 ? samples[base + static_cast<std::size_t>(outChannel)]
                                : 0.5f * (samples[base] + samples[base + 1]);
    };
    const float a = channelValue(first);
    return a + (channelValue(second) - a) * t;
}

}  // namespace

std::int16_t PcmConverter::ToPcm16(float sample) {
    // NaN passes through std::clamp, and std::lround has no defined result for it.
    if (std::isnan(sample)) {
        return 0;
    }
    // The scale is the same on both sides, so -1 becomes -32767 and 1 becomes 32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::vector<std::int16_t> PcmConverter::ToPcm16(const AudioClip& clip, int sampleRate, int channels) {
    if (sampleRate <= 0) {
        throw core::ArgumentOutOfRangeError("sampleRate", "The sample rate must be positive");
    }
    if (channels != 1 && channels != 2) {
        throw core::ArgumentOutOfRangeError("channels", "PCM output is mono or stereo");
    }
    if (clip.IsEmpty()) {
        return {};
    }
    // Source frames per output frame: from 22050 to 44100 Hz it is 0.5, so output frame 3 reads
    // position 1.5, halfway between source frames 1 and 2. Multiplying by f each time avoids the
    // rounding drift of a running sum.
    const double step = static_cast<double>(clip.SampleRate()) / sampleRate;
    const auto frames = static_cast<std::size_t>(std::llround(clip.Length() * sampleRate));
    std::vector<std::int16_t> pcm;
    pcm.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            pcm.push_back(ToPcm16(SampleAt(clip, static_cast<double>(f) * step, c, channels)));
        }
    }
    return pcm;
}

}  // namespace corvalla::platform::audio
