#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "shell/services/audio/AudioConfig.h"
#include "shell/services/audio/IAudioPlayer.h"
#include "shell/services/audio/IAudioService.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::shell::services::audio {

// The audio switches over the mixer's two exposed volumes. At start both stored switches are
// applied (a muted group is silent from the first frame) and the music starts, looping; switching
// music off silences its group without stopping it.
class AudioService final : public IAudioService, public platform::di::IInitializable {
public:
    static constexpr std::string_view MusicVolumeName = "MusicVolume";
    static constexpr std::string_view SfxVolumeName = "SoundVolume";
    static constexpr float DefaultVolume = 0.0f;
    static constexpr float MinVolume = -80.0f;

    using Interfaces = platform::di::Interfaces<IAudioService, platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<preferences::IPreferences, platform::audio::AudioMixer, IAudioPlayer,
                                            platform::audio::SoundBank, AudioConfig>;
    AudioService(std::shared_ptr<preferences::IPreferences> preferences, std::shared_ptr<platform::audio::AudioMixer> mixer,
                 std::shared_ptr<IAudioPlayer> player, std::shared_ptr<platform::audio::SoundBank> soundBank,
                 std::shared_ptr<AudioConfig> config);

    void Initialize() override;

    void SetMuteAll(bool muteAll) override;
    bool MusicEnabled() const override { return !preferences_->MusicMuted(); }
    void SetMusicEnabled(bool enabled) override;
    bool SoundEnabled() const override { return !preferences_->SoundMuted(); }
    void SetSoundEnabled(bool enabled) override;

private:
    void ApplyVolume(std::string_view parameter, bool enabled);

    std::shared_ptr<preferences::IPreferences> preferences_;
    std::shared_ptr<platform::audio::AudioMixer> mixer_;
    std::shared_ptr<IAudioPlayer> player_;
    std::shared_ptr<platform::audio::SoundBank> soundBank_;
    std::shared_ptr<AudioConfig> config_;
};

}  // namespace corvalla::shell::services::audio
