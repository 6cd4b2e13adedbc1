#pragma once

#include <memory>

#include "platform/audio/AudioDeviceOptions.h"
#include "platform/audio/AudioErrorSink.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/IAudioBackend.h"

namespace corvalla::platform::audio {

// The audio output of the game: one backend, the mixer in front of it and the sources made for it.
// The engine owns one, calls Update every frame with the unscaled frame time and pauses it with
// the application.
class AudioSystem {
public:
    // Opens the device (or falls back to silence, see AudioBackendFactory) with the given mixer.
    static std::shared_ptr<AudioSystem> Create(const AudioDeviceOptions& options, AudioErrorSink errors = {},
                                               AudioMixerSettings settings = AudioMixerSettings::Standard());

    // Throws ArgumentNullError without a backend.
    AudioSystem(std::shared_ptr<IAudioBackend> backend, AudioErrorSink errors,
                AudioMixerSettings settings = AudioMixerSettings::Standard());

    const std::shared_ptr<AudioMixer>& Mixer() const { return mixer_; }
    const IAudioBackend& Backend() const { return *backend_; }

    // A new source playing into the given group.
    std::unique_ptr<AudioSource> CreateSource(AudioMixerGroup output) const;

    void Update(double unscaledSeconds);
    void SetPaused(bool paused) { backend_->SetPaused(paused); }

private:
    std::shared_ptr<IAudioBackend> backend_;
    AudioErrorSink errors_;
    std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace corvalla::platform::audio
