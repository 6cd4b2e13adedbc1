#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>

#include "platform/audio/IAudioBackend.h"

namespace corvalla::platform::audio {

// The backend of headless runs, tests and machines without a sound card: it keeps the same books
// as a device (voices, their positions, loops ending or not, group gains, pause) and plays nothing.
class NullAudioBackend final : public IAudioBackend {
public:
    std::string_view Name() const override { return "null"; }
    bool IsAudible() const override { return false; }

    VoiceId StartVoice(const VoiceRequest& request) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    void SetGroupGain(AudioMixerGroup group, float gain) override;
    float GroupGain(AudioMixerGroup group) const override;

    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsPaused() const override { return paused_; }

    void Advance(double seconds) override;

    // What a listener would hear of the voice: its volume times its group's gain; 0 when not playing.
    float AudibleGain(VoiceId voice) const;
    // Seconds into the clip (wrapped for a loop); 0 when not playing.
    double Position(VoiceId voice) const;
    std::size_t PlayingVoiceCount() const { return voices_.size(); }
    // The voice started most recently (NoVoice before the first).
    VoiceId LastVoice() const { return nextVoice_ - 1; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        AudioMixerGroup group;
        float volume;
        bool loop;
        double position;
    };

    std::unordered_map<VoiceId, Voice> voices_;
    std::array<float, AudioMixerGroupExtensions::Count> groupGains_{1.0f, 1.0f, 1.0f};
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace corvalla::platform::audio
