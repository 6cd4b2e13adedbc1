#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace corvalla::platform::audio {

// A group's fader published under a name, so game code can set it in decibels.
struct ExposedParameter {
    std::string name;
    AudioMixerGroup group = AudioMixerGroup::Master;
    float initialDecibels = 0.0f;
};

// A named set of group levels in decibels, applied on top of the faders. Moving to a snapshot
// never touches the exposed parameters, so a mute-all snapshot can be left without losing them.
struct AudioMixerSnapshot {
    std::string name;
    std::array<float, AudioMixerGroupExtensions::Count> levels{0.0f, 0.0f, 0.0f};
};

// The layout of a mixer: its exposed parameters and snapshots (the first snapshot is active at start).
struct AudioMixerSettings {
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view SoundVolume = "SoundVolume";
    static constexpr std::string_view DefaultSnapshot = "Default";
    static constexpr std::string_view MuteAllSnapshot = "MuteAll";

    std::vector<ExposedParameter> parameters;
    std::vector<AudioMixerSnapshot> snapshots;

    // The game's mixer: "MusicVolume" on the music group, "SoundVolume" on the sound group, both at
    // 0 dB; snapshots "Default" (everything at full level) and "MuteAll" (master at silence).
    static AudioMixerSettings Standard();
};

}  // namespace corvalla::platform::audio
