/*
 * Holds three audio sources for the life of the player and hands clips to them through
 * IAudioPlayer. Music and one-shot sounds never share a source, so starting an effect leaves the
 * music's clip and loop setting alone.
 */
#pragma once

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/di/Dependencies.h"
#include "shell/services/audio/IAudioPlayer.h"

namespace corvalla::shell::services::audio {

// Three sources of the game's audio output: the music into the music group, effects and stings
// into the sound group.
class AudioPlayer final : public IAudioPlayer {
public:
    using Interfaces = platform::di::Interfaces<IAudioPlayer>;
    using Dependencies = platform::di::Deps<platform::audio::AudioSystem>;
    explicit AudioPlayer(std::shared_ptr<platform::audio::AudioSystem> audioSystem);

    void PlayMusic(std::shared_ptr<const platform::audio::AudioClip> musicClip) override;
    void PlaySfx(std::shared_ptr<const platform::audio::AudioClip> sfxClip) override;
    void PlaySting(std::shared_ptr<const platform::audio::AudioClip> stingClip) override;

    // The reference is valid only as long as the player lives.
    const platform::audio::AudioSource& MusicSource() const { return *musicSource_; }

private:
    // Declared before the sources: members are initialised in this order, and the sources'
    // initialisers read it.
    std::shared_ptr<platform::audio::AudioSystem> audioSystem_;
    std::unique_ptr<platform::audio::AudioSource> musicSource_;
    std::unique_ptr<platform::audio::AudioSource> sfxSource_;
    std::unique_ptr<platform::audio::AudioSource> stingsSource_;
};

}  // namespace corvalla::shell::services::audio
