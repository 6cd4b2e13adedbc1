/*
 * Ties one backend to one mixer and to the sources created for it. The mixer sends group gains to
 * the backend while the sources start voices on it, and the two meet only there. Update drives
 * both once per frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioBackendFactory.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

std::shared_ptr<AudioSystem> AudioSystem::Create(const AudioDeviceOptions& options, AudioErrorSink errors,
                                                 AudioMixerSettings settings) {
    // The sink is used here before the next line moves it away.
    auto backend = AudioBackendFactory::Open(options, errors);
    return std::make_shared<AudioSystem>(std::move(backend), std::move(errors), std::move(settings));
}

AudioSystem::AudioSystem(std::shared_ptr<IAudioBackend> backend, AudioErrorSink errors,
                         AudioMixerSettings settings)
    : backend_(std::move(backend)), errors_(std::move(errors)) {
    if (!backend_) {
        throw core::ArgumentNullError("backend");
    }
    mixer_ = std::make_shared<AudioMixer>(backend_, std::move(settings));
}

std::unique_ptr<AudioSource> AudioSystem::CreateSource(AudioMixerGroup output) const {
    // The source shares ownership of the backend and gets its own copy of the sink, so it can
    // outlive this object.
    return std::make_unique<AudioSource>(backend_, output, errors_);
}

void AudioSystem::Update(double unscaledSeconds) {
    // The mixer goes first, so that the backend advances with this frame's gains already set.
    mixer_->Update(unscaledSeconds);
    backend_->Advance(unscaledSeconds);
}

}  // namespace corvalla::platform::audio
