/*
 * Plays clips by holding voice ids and leaving the playback itself to the shared backend. One id
 * belongs to the source's own clip, and a list holds those of the one-shots with their scales. Ids
 * may outlive their voices, because the code relies on the backend ignoring finished or unknown
 * ones, NoVoice included.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

AudioSource::AudioSource(std::shared_ptr<IAudioBackend> backend, AudioMixerGroup output,
                         AudioErrorSink errors)
    : backend_(std::move(backend)), output_(output), errors_(std::move(errors)) {
    if (!backend_) {
        throw core::ArgumentNullError("backend");
    }
    if (!AudioMixerGroupExtensions::IsDefined(output_)) {
        throw core::ArgumentOutOfRangeError("output", "Unknown mixer group");
    }
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    // ClampVolume would turn NaN into 0 and mute the source without a word, so it is refused
    // first.
    if (std::isnan(volume)) {
        throw core::ArgumentOutOfRangeError("volume", "A volume must be a number");
    }
    volume_ = ClampVolume(volume);
    backend_->SetVoiceVolume(voice_, volume_);
    for (const OneShot& shot : oneShots_) {
        // The scale is kept per shot so that its volume can be recomputed: a source volume of 0.5
        // and a scale of 0.5 give 0.25.
        backend_->SetVoiceVolume(shot.voice, volume_ * shot.scale);
    }
}

void AudioSource::Play() {
    backend_->StopVoice(voice_);
    voice_ = NoVoice;
    if (!clip_) {
        errors_.Report("An audio source was told to play without a clip");
        return;
    }
    // May be NoVoice when the backend cannot start the clip; the source then simply counts as not
    // playing.
    voice_ = backend_->StartVoice({clip_, output_, volume_, loop_});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        errors_.Report("An audio source was told to play a one-shot without a clip");
        return;
    }
    // Pruning before each new shot keeps the list from growing with sounds that have already
    // ended.
    ForgetFinishedOneShots();
    const float scale = ClampVolume(volumeScale);
    VoiceId voice = backend_->StartVoice({std::move(clip), output_, volume_ * scale, false});
    if (voice != NoVoice) {
        oneShots_.push_back({voice, scale});
    }
}

void AudioSource::Stop() {
    backend_->StopVoice(voice_);
    voice_ = NoVoice;
    for (const OneShot& shot : oneShots_) {
        backend_->StopVoice(shot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return backend_->IsVoicePlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend_->IsVoicePlaying(shot.voice); });
}

void AudioSource::ForgetFinishedOneShots() {
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend_->IsVoicePlaying(shot.voice); });
}

}  // namespace corvalla::platform::audio
