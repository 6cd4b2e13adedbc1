#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace corvalla::shell::services::audio {

// Plays the game's clips: the music on its own source, effects and stings over whatever plays.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    // Makes the clip the music and starts it from its beginning; the music loops.
    virtual void PlayMusic(std::shared_ptr<const platform::audio::AudioClip> musicClip) = 0;
    virtual void PlaySfx(std::shared_ptr<const platform::audio::AudioClip> sfxClip) = 0;
    virtual void PlaySting(std::shared_ptr<const platform::audio::AudioClip> stingClip) = 0;
};

}  // namespace corvalla::shell::services::audio
