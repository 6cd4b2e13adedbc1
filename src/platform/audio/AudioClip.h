#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace corvalla::platform::audio {

// An immutable piece of sound: interleaved float samples in [-1, 1], mono or stereo.
// Clips are shared (std::shared_ptr<const AudioClip>) between the sound bank, sources and backends.
class AudioClip {
public:
    // Throws ArgumentOutOfRangeError for a sample rate <= 0 or a channel count other than 1 or 2,
    // and ArgumentError when the sample count is not a whole number of frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // The clip's length in seconds.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    bool IsEmpty() const { return samples_.empty(); }
    std::span<const float> Samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace corvalla::platform::audio
