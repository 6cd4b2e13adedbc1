/*
 * Defines the mixer's groups and the helpers that treat them as array positions. The enum values
 * double as indices into the fader, level and gain arrays, so they must run from 0 without gaps.
 * Callers check IsDefined before Index wherever a group comes from outside.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvalla::platform::audio {

// The mixer's groups. Music and Sound feed Master; a source outputs to exactly one group.
enum class AudioMixerGroup : int {
    Master = 0,
    Music = 1,
    Sound = 2,
};

// A new group needs its enum value, Count, All and Name changed together.
struct AudioMixerGroupExtensions {
    static constexpr std::size_t Count = 3;
    static constexpr std::array<AudioMixerGroup, Count> All = {
        AudioMixerGroup::Master, AudioMixerGroup::Music, AudioMixerGroup::Sound};

    // A plain cast without a check: a value of 3 would index past the end of a three-element
    // array.
    static constexpr std::size_t Index(AudioMixerGroup group) { return static_cast<std::size_t>(group); }
    static constexpr bool IsDefined(AudioMixerGroup group) {
        return static_cast<int>(group) >= 0 && static_cast<std::size_t>(group) < Count;
    }
    static constexpr std::string_view Name(AudioMixerGroup group) {
        switch (group) {
            case AudioMixerGroup::Master:
                return "Master";
            case AudioMixerGroup::Music:
                return "Music";
            case AudioMixerGroup::Sound:
                return "Sound";
        }
        // Reached only by a value cast from an integer outside the enum.
        return "Unknown";
    }
};

}  // namespace corvalla::platform::audio
