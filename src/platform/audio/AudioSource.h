#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioErrorSink.h"
#include "platform/audio/IAudioBackend.h"

namespace corvalla::platform::audio {

// A player of clips routed to one mixer group: its own clip (Play/Stop, optionally looping) and
// any number of one-shots on top. Destroying the source stops everything it started.
class AudioSource {
public:
    // Throws ArgumentNullError without a backend, ArgumentOutOfRangeError for an undefined group.
    AudioSource(std::shared_ptr<IAudioBackend> backend, AudioMixerGroup output, AudioErrorSink errors = {});
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    AudioMixerGroup Output() const { return output_; }

    // The clip and the loop flag are used by the next Play; what plays already goes on.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }

    // Clamped into [0, 1] and applied at once to everything the source plays.
    // Throws ArgumentOutOfRangeError for a value that is not a number.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    // Starts the clip from its beginning, cutting off the previous Play (not the one-shots).
    // Without a clip it reports and does nothing.
    void Play();
    // Plays a clip once over whatever the source plays, at volumeScale (clamped into [0, 1]) of its volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // True while the clip or any one-shot still sounds.
    bool IsPlaying() const;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    void ForgetFinishedOneShots();

    std::shared_ptr<IAudioBackend> backend_;
    AudioMixerGroup output_;
    AudioErrorSink errors_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    VoiceId voice_ = NoVoice;
    std::vector<OneShot> oneShots_;
};

}  // namespace corvalla::platform::audio
