#pragma once

namespace corvalla::shell::services::audio {

// The game's two audio switches, kept in the device preferences across runs and savegames.
class IAudioService {
public:
    virtual ~IAudioService() = default;
    // Moves the mixer at once to its mute-all snapshot, or back to normal play.
    virtual void SetMuteAll(bool muteAll) = 0;
    virtual bool MusicEnabled() const = 0;
    // Stores the switch at once and sets the music group to full level or silence.
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
};

}  // namespace corvalla::shell::services::audio
