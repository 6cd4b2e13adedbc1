/*
 * Keeps the game's volume state in decibels and turns it into the linear gains the backend plays
 * with. Two layers are stored apart: the faders, written through named parameters, and the levels
 * of a snapshot, which may still be fading in from earlier levels. A setter or a time step changes
 * one layer and then calls Apply, which recomputes the gains through GroupGain and SnapshotLevels.
 * The settings are validated once in the constructor and not changed afterwards, so lookups and
 * indexing rely on them.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/audio/Decibels.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {

namespace {

constexpr std::size_t MasterIndex = AudioMixerGroupExtensions::Index(AudioMixerGroup::Master);

}  // namespace

AudioMixer::AudioMixer(std::shared_ptr<IAudioBackend> backend, AudioMixerSettings settings)
    : backend_(std::move(backend)), settings_(std::move(settings)) {
    if (!backend_) {
        throw core::ArgumentNullError("backend");
    }
    // Must come before the faders are filled and the gains applied: Index does no range check, and
    // SnapshotLevels reads snapshots[0] straight away.
    Validate();
    for (const auto& parameter : settings_.parameters) {
        faders_[AudioMixerGroupExtensions::Index(parameter.group)] = Decibels::ClampToFader(
            std::isnan(parameter.initialDecibels) ? Decibels::Unity : parameter.initialDecibels);
    }
    // Pushes the starting gains, so the backend does not go on with its own defaults until the
    // first change.
    Apply();
}

void AudioMixer::Validate() const {
    if (settings_.snapshots.empty()) {
        throw core::InvalidOperationError("An audio mixer needs at least one snapshot");
    }
    // The views point into the names held by settings_, which stay put while the sets exist.
    std::set<std::string_view> names;
    std::set<AudioMixerGroup> groups;
    for (const auto& parameter : settings_.parameters) {
        if (!AudioMixerGroupExtensions::IsDefined(parameter.group)) {
            throw core::InvalidOperationError("Mixer parameter '" + parameter.name + "' has no group");
        }
        if (!names.insert(parameter.name).second || !groups.insert(parameter.group).second) {
            throw core::InvalidOperationError("Mixer parameter '" + parameter.name +
                                              "' repeats a name or a group");
        }
    }
    // Parameters and snapshots are looked up separately, so a parameter and a snapshot may share a
    // name.
    names.clear();
    for (const auto& snapshot : settings_.snapshots) {
        if (!names.insert(snapshot.name).second) {
            throw core::InvalidOperationError("Mixer snapshot '" + snapshot.name + "' is listed twice");
        }
    }
}

const ExposedParameter* AudioMixer::FindParameter(std::string_view name) const {
    auto it = std::find_if(settings_.parameters.begin(), settings_.parameters.end(),
                           [&](const ExposedParameter& p) { return p.name == name; });
    return it == settings_.parameters.end() ? nullptr : &*it;
}

int AudioMixer::FindSnapshot(std::string_view name) const {
    for (std::size_t i = 0; i < settings_.snapshots.size(); ++i) {
        if (settings_.snapshots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    // Checked before the name, so NaN throws even for an unknown parameter.
    if (std::isnan(decibels)) {
        throw core::ArgumentOutOfRangeError("decibels", "A mixer level must be a number");
    }
    const ExposedParameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    faders_[AudioMixerGroupExtensions::Index(parameter->group)] = Decibels::ClampToFader(decibels);
    Apply();
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const ExposedParameter* parameter = FindParameter(name);
    if (parameter == nullptr) {
        return false;
    }
    decibels = faders_[AudioMixerGroupExtensions::Index(parameter->group)];
    return true;
}

bool AudioMixer::HasSnapshot(std::string_view snapshot) const {
    return FindSnapshot(snapshot) >= 0;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
    const int index = FindSnapshot(snapshot);
    if (index < 0) {
        return false;
    }
    // SnapshotLevels reads the target and both transition times, so the current levels must be
    // captured before any of them is overwritten. This is what lets an interrupted fade go on
    // without a jump.
    from_ = SnapshotLevels();
    target_ = index;
    transitionElapsed_ = 0.0;
    transitionLength_ = seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0;
    Apply();
    return true;
}

void AudioMixer::Update(double seconds) {
    if (!IsTransitioning() || !(seconds > 0.0)) {
        return;
    }
    transitionElapsed_ += seconds;
    if (transitionElapsed_ >= transitionLength_) {
        // A length of 0 marks the transition as finished: from here on SnapshotLevels returns the
        // target's levels exactly, without interpolating.
        transitionLength_ = 0.0;
    }
    Apply();
}

AudioMixer::Levels AudioMixer::SnapshotLevels() const {
    const Levels& to = settings_.snapshots[target_].levels;
    if (!IsTransitioning()) {
        return to;
    }
    // Levels move in a straight line in decibels, which sounds like an even fade.
    const auto t = static_cast<float>(transitionElapsed_ / transitionLength_);
    // For a fade from 0 to -80 dB over 2 seconds, t is 0.25 after 0.5 seconds and the level is -20
    // dB, a gain of 0.1. Both ends are clamped first, since a level far below -80 dB would use up
    // much of the fade in silence.
    Levels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const float from = Decibels::ClampToFader(from_[i]);
        levels[i] = from + (Decibels::ClampToFader(to[i]) - from) * t;
    }
    return levels;
}

float AudioMixer::GroupGain(AudioMixerGroup group) const {
    if (!AudioMixerGroupExtensions::IsDefined(group)) {
        return 0.0f;
    }
    const Levels snapshot = SnapshotLevels();
    const auto gainOf = [&](std::size_t i) {
        return Decibels::ToGain(faders_[i]) * Decibels::ToGain(snapshot[i]);
    };
    const std::size_t index = AudioMixerGroupExtensions::Index(group);
    // Master is its own output and must not be multiplied in twice. With the master and music
    // faders at -20 dB and the snapshot at 0 dB, Master gets 0.1 and Music 0.1 * 0.1 = 0.01.
    return index == MasterIndex ? gainOf(MasterIndex) : gainOf(MasterIndex) * gainOf(index);
}

// Pushes the gain of each group, not just the changed one, because a master change alters the
// others too.
void AudioMixer::Apply() {
    for (AudioMixerGroup group : AudioMixerGroupExtensions::All) {
        backend_->SetGroupGain(group, GroupGain(group));
    }
}

}  // namespace corvalla::platform::audio
