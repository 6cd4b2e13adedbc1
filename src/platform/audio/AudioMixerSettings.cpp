/*
 * Builds the standard mixer layout as plain data for AudioMixer to validate and run.
 */
#include "platform/audio/AudioMixerSettings.h"

#include "platform/audio/Decibels.h"

namespace corvalla::platform::audio {

AudioMixerSettings AudioMixerSettings::Standard() {
    AudioMixerSettings settings;
    settings.parameters = {
        {std::string(MusicVolume), AudioMixerGroup::Music, Decibels::Unity},
        {std::string(SoundVolume), AudioMixerGroup::Sound, Decibels::Unity},
    };
    // The empty braces zero the levels, and 0 dB means full level, not silence. Lowering Master
    // alone is enough to mute, since its gain multiplies into the other groups.
    AudioMixerSnapshot muteAll{std::string(MuteAllSnapshot), {}};
    muteAll.levels[AudioMixerGroupExtensions::Index(AudioMixerGroup::Master)] = Decibels::Silence;
    // The order matters: the mixer starts on the first entry.
    settings.snapshots = {{std::string(DefaultSnapshot), {}}, muteAll};
    return settings;
}

}  // namespace corvalla::platform::audio
