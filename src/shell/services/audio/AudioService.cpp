/*
 * Carries the player's audio switches from the stored preferences to the mixer. Initialize applies
 * the stored state and starts the music; after that the music and sound setters write the
 * preference and the matching mixer volume together, so the two stay in step. Muting everything
 * works apart from this, through mixer snapshots.
 */
#include "shell/services/audio/AudioService.h"

namespace corvalla::shell::services::audio {

AudioService::AudioService(std::shared_ptr<preferences::IPreferences> preferences,
                           std::shared_ptr<platform::audio::AudioMixer> mixer, std::shared_ptr<IAudioPlayer> player,
                           std::shared_ptr<platform::audio::SoundBank> soundBank, std::shared_ptr<AudioConfig> config)
    : preferences_(std::move(preferences)),
      mixer_(std::move(mixer)),
      player_(std::move(player)),
      soundBank_(std::move(soundBank)),
      config_(std::move(config)) {}

void AudioService::Initialize() {
    // Both switches, so effects stay silent from the start when the player muted them.
    ApplyVolume(MusicVolumeName, MusicEnabled());
    ApplyVolume(SfxVolumeName, SoundEnabled());
    // Comes after the volumes, so that muted music is not heard at first.
    player_->PlayMusic(soundBank_->Get(config_->music));
}

void AudioService::SetMuteAll(bool muteAll) {
    // Nothing is stored here, so MusicEnabled and SoundEnabled answer as before.
    mixer_->TransitionTo(muteAll ? config_->muteAllSnapshot : config_->defaultSnapshot, 0.0f);
}

void AudioService::SetMusicEnabled(bool enabled) {
    // The preference has the opposite sense, muted, hence the negation here and in MusicEnabled.
    preferences_->SetMusicMuted(!enabled);
    ApplyVolume(MusicVolumeName, enabled);
}

void AudioService::SetSoundEnabled(bool enabled) {
    preferences_->SetSoundMuted(!enabled);
    ApplyVolume(SfxVolumeName, enabled);
}

void AudioService::ApplyVolume(std::string_view parameter, bool enabled) {
    mixer_->SetFloat(parameter, enabled ? DefaultVolume : MinVolume);
}

}  // namespace corvalla::shell::services::audio
