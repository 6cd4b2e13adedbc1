#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

namespace corvalla::platform::audio {

// Volumes and gains are clamped into [0, 1]; NaN counts as 0.
inline float ClampVolume(float volume) {
    return volume > 0.0f ? (volume < 1.0f ? volume : 1.0f) : 0.0f;
}

// One playing instance of a clip. 0 is "no voice".
using VoiceId = std::uint64_t;
inline constexpr VoiceId NoVoice = 0;

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    AudioMixerGroup group = AudioMixerGroup::Sound;
    float volume = 1.0f;  // the voice's own gain in [0, 1], before its group's gain
    bool loop = false;
};

// What the mixer and the sources need from an output: start and stop voices, and apply each
// group's gain (the mixer computes it from its faders and snapshot). A voice's audible gain is
// its volume times its group's gain. All calls come from the main thread.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // "sdl" or "null", for logs.
    virtual std::string_view Name() const = 0;
    // False when nothing reaches a speaker (the null backend); the bookkeeping is the same.
    virtual bool IsAudible() const = 0;

    // Starts the clip from its beginning. NoVoice when there is nothing to play (no clip, an
    // empty clip) or no voice is free.
    virtual VoiceId StartVoice(const VoiceRequest& request) = 0;
    // Stopping an unknown or finished voice does nothing.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;

    virtual void SetGroupGain(AudioMixerGroup group, float gain) = 0;
    virtual float GroupGain(AudioMixerGroup group) const = 0;

    // Pausing holds every voice where it is; resuming goes on from there.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;

    // Called once a frame with the unscaled frame time: the null backend moves its voices on by it
    // and ends the one-shots that reached their end; a device keeps its own clock.
    virtual void Advance(double seconds) = 0;
};

}  // namespace corvalla::platform::audio
