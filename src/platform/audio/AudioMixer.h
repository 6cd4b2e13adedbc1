#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixerSettings.h"
#include "platform/audio/IAudioBackend.h"

namespace corvalla::platform::audio {

// The game's mixer: one fader per group (set through the exposed parameters, in decibels) and the
// active snapshot's levels on top. Every change is pushed to the backend as linear group gains:
// a group's gain is its fader times its snapshot level times the master's.
class AudioMixer {
public:
    // Throws ArgumentNullError without a backend; InvalidOperationError for settings without
    // snapshots, with a duplicate name, two parameters on one group or an undefined group.
    explicit AudioMixer(std::shared_ptr<IAudioBackend> backend,
                        AudioMixerSettings settings = AudioMixerSettings::Standard());

    // Sets the named parameter, clamped to [-80, 0] dB; false (and no change) for an unknown name.
    // Throws ArgumentOutOfRangeError for a value that is not a number.
    bool SetFloat(std::string_view name, float decibels);
    // Reads the named parameter; false (value untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;

    // Moves to the named snapshot over the given seconds of Update (0 or less: at once); false (and
    // no change) for an unknown name. A transition that is under way starts from where it is.
    bool TransitionTo(std::string_view snapshot, float seconds);
    bool HasSnapshot(std::string_view snapshot) const;
    // The snapshot last transitioned to (the first one of the settings at start).
    const std::string& CurrentSnapshot() const { return settings_.snapshots[target_].name; }
    bool IsTransitioning() const { return transitionLength_ > 0.0; }

    // Advances a timed transition by the unscaled frame time.
    void Update(double seconds);

    // The linear gain the group's output is played at, master included.
    float GroupGain(AudioMixerGroup group) const;

private:
    using Levels = std::array<float, AudioMixerGroupExtensions::Count>;

    const ExposedParameter* FindParameter(std::string_view name) const;
    int FindSnapshot(std::string_view name) const;
    void Validate() const;
    Levels SnapshotLevels() const;
    void Apply();

    std::shared_ptr<IAudioBackend> backend_;
    AudioMixerSettings settings_;
    Levels faders_{};
    Levels from_{};  // the levels a timed transition started from
    int target_ = 0;
    double transitionLength_ = 0.0;
    double transitionElapsed_ = 0.0;
};

}  // namespace corvalla::platform::audio
