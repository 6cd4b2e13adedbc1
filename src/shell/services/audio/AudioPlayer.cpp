/*
 * Routes clips to three sources made once in the constructor: new music replaces the clip its
 * source held, while effects and stings are one-shots on theirs.
 */
#include "shell/services/audio/AudioPlayer.h"

namespace corvalla::shell::services::audio {

using platform::audio::AudioMixerGroup;

// The sources are created through the member audioSystem_, since the parameter is empty once it
// has been moved from.
AudioPlayer::AudioPlayer(std::shared_ptr<platform::audio::AudioSystem> audioSystem)
    : audioSystem_(std::move(audioSystem)),
      musicSource_(audioSystem_->CreateSource(AudioMixerGroup::Music)),
      sfxSource_(audioSystem_->CreateSource(AudioMixerGroup::Sound)),
      stingsSource_(audioSystem_->CreateSource(AudioMixerGroup::Sound)) {
    musicSource_->SetLoop(true);
}

void AudioPlayer::PlayMusic(std::shared_ptr<const platform::audio::AudioClip> musicClip) {
    // The clip has to be set before Play, which is given none.
    musicSource_->SetClip(std::move(musicClip));
    musicSource_->Play();
}

void AudioPlayer::PlaySfx(std::shared_ptr<const platform::audio::AudioClip> sfxClip) {
    sfxSource_->PlayOneShot(std::move(sfxClip));
}

void AudioPlayer::PlaySting(std::shared_ptr<const platform::audio::AudioClip> stingClip) {
    stingsSource_->PlayOneShot(std::move(stingClip));
}

}  // namespace corvalla::shell::services::audio
