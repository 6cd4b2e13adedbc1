#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDeviceOptions.h"
#include "platform/audio/AudioErrorSink.h"
#include "platform/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace corvalla::platform::audio {

// The sound card through SDL2_mixer: every voice is a mixer channel, its volume the voice's volume
// times its group's gain. Clips are converted once, on their first play, to the device's format
// (16-bit stereo at the requested rate; SDL converts further if the hardware wants something else).
// Only one can be open at a time, because SDL2_mixer has one device per process.
class SdlAudioBackend final : public IAudioBackend {
public:
    // Opens the default output device; nullptr, after reporting why, when it cannot be opened.
    static std::shared_ptr<SdlAudioBackend> Open(const AudioDeviceOptions& options,
                                                 const AudioErrorSink& errors);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl"; }
    bool IsAudible() const override { return true; }

    VoiceId StartVoice(const VoiceRequest& request) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    void SetGroupGain(AudioMixerGroup group, float gain) override;
    float GroupGain(AudioMixerGroup group) const override;

    void SetPaused(bool paused) override;
    bool IsPaused() const override { return paused_; }

    // Forgets the voices whose channels have finished.
    void Advance(double seconds) override;

    // The mixer channel's volume (0..128) the voice plays at, or -1 when it does not play.
    int ChannelVolume(VoiceId voice) const;

private:
    struct Voice {
        int channel;
        AudioMixerGroup group;
        float volume;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct CachedClip {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        std::vector<std::int16_t> pcm;          // the chunk plays straight from this buffer
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    SdlAudioBackend(const AudioDeviceOptions& options, AudioErrorSink errors);

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int FreeChannel();
    void ApplyVolume(const Voice& voice) const;

    AudioDeviceOptions options_;
    AudioErrorSink errors_;
    std::unordered_map<const AudioClip*, CachedClip> chunks_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoices_;  // which voice holds each channel (NoVoice: none)
    std::array<float, AudioMixerGroupExtensions::Count> groupGains_{1.0f, 1.0f, 1.0f};
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    bool reportedFull_ = false;
};

}  // namespace corvalla::platform::audio
