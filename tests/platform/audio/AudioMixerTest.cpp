/*
 * Checks how the mixer turns named parameters and snapshots into a gain for each group. Levels go
 * in as decibels through SetFloat and TransitionTo, and Heard reads the resulting gains from the
 * null backend, so the tests cover what is passed on as well as what the mixer stores. Parameter
 * levels and the snapshot's master level are kept apart and combine in the heard gain, which is
 * why muting loses no setting. Timed fades move with Update alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibels.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {
namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    float Parameter(std::string_view name) const {
        // The start value lies outside the fader's range of -80 to 0, so a GetFloat that reports
        // success without writing anything cannot pass for a real level.
        float value = 123.0f;
        EXPECT_TRUE(mixer_.GetFloat(name, value)) << name;
        return value;
    }
    // What the backend was told, so the test sees what reaches the speakers.
    float Heard(AudioMixerGroup group) const { return backend_->GroupGain(group); }

    // Declared before the mixer, whose initializer uses it.
    std::shared_ptr<NullAudioBackend> backend_ = std::make_shared<NullAudioBackend>();
    AudioMixer mixer_{backend_};
};

TEST_F(AudioMixerTest, ExposedParametersDriveTheirGroups) {
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_EQ(Parameter("SoundVolume"), 0.0f);
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 1.0f);

    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
    // The bottom of the fader is true silence: by the formula, -80 dB would still be a gain of
    // 0.0001.
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 0.0f);
    EXPECT_EQ(Heard(AudioMixerGroup::Sound), 1.0f);  // the other group is untouched

    EXPECT_TRUE(mixer_.SetFloat("SoundVolume", -20.0f));
    // 10 ^ (-20 / 20) = 0.1.
    EXPECT_NEAR(Heard(AudioMixerGroup::Sound), 0.1f, 1e-6f);
    EXPECT_EQ(mixer_.GroupGain(AudioMixerGroup::Sound), Heard(AudioMixerGroup::Sound));

    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", 0.0f));
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 1.0f);
}

TEST_F(AudioMixerTest, UnknownNamesAreRefusedWithoutChangingAnything) {
    float value = 7.0f;
    EXPECT_FALSE(mixer_.GetFloat("MasterVolume", value));
    // A failed lookup leaves the caller's variable as it was.
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(mixer_.SetFloat("musicvolume", -80.0f));  // names are case-sensitive
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 1.0f);
    EXPECT_FALSE(mixer_.TransitionTo("Quiet", 0.0f));
    EXPECT_EQ(mixer_.CurrentSnapshot(), "Default");
}

TEST_F(AudioMixerTest, LevelsAreClampedToTheFaderAndNaNIsRefused) {
    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", 12.0f));
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_TRUE(mixer_.SetFloat("MusicVolume", -500.0f));
    EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
    // NaN compares false with both ends of the range, so clamping cannot bring it to a level. It
    // is refused before anything is stored, and the previous -80 remains.
    EXPECT_THROW(mixer_.SetFloat("MusicVolume", std::nanf("")), core::ArgumentOutOfRangeError);
    EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
}

TEST_F(AudioMixerTest, MuteAllSilencesEverythingAndKeepsTheParameters) {
    mixer_.SetFloat("SoundVolume", -80.0f);

    ASSERT_TRUE(mixer_.TransitionTo("MuteAll", 0.0f));
    EXPECT_EQ(mixer_.CurrentSnapshot(), "MuteAll");
    // A transition over 0 seconds is complete when the call returns; no Update is needed.
    EXPECT_FALSE(mixer_.IsTransitioning());
    for (AudioMixerGroup group : AudioMixerGroupExtensions::All) {
        EXPECT_EQ(Heard(group), 0.0f) << AudioMixerGroupExtensions::Name(group);
    }
    // Switching music on while everything is muted is remembered, not heard.
    mixer_.SetFloat("MusicVolume", 0.0f);
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 0.0f);
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_EQ(Parameter("SoundVolume"), -80.0f);

    ASSERT_TRUE(mixer_.TransitionTo("Default", 0.0f));
    EXPECT_EQ(Heard(AudioMixerGroup::Master), 1.0f);
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 1.0f);
    EXPECT_EQ(Heard(AudioMixerGroup::Sound), 0.0f);  // still switched off by its parameter
}

TEST_F(AudioMixerTest, TimedTransitionFadesInDecibelsAndCanBeTurnedAround) {
    ASSERT_TRUE(mixer_.TransitionTo("MuteAll", 2.0f));
    EXPECT_TRUE(mixer_.IsTransitioning());
    EXPECT_EQ(Heard(AudioMixerGroup::Music), 1.0f);  // nothing moves before time passes

    mixer_.Update(1.0);  // halfway: master at -40 dB
    // The fade is linear in decibels: half of the way to -80 is -40 dB, a gain of 10 ^ (-40 / 20)
    // = 0.01. A fade linear in gain would be at 0.5 here. Music's own level is 0 dB, so what is
    // heard is the master's share alone.
    EXPECT_NEAR(Heard(AudioMixerGroup::Music), 0.01f, 1e-5f);

    // Back to Default from where the fade is, over one second.
    ASSERT_TRUE(mixer_.TransitionTo("Default", 1.0f));
    mixer_.Update(0.5);
    // Half of the way from -40 to 0 dB is -20. A fade that began again at the full -80 would be at
    // -40 instead.
    EXPECT_NEAR(Heard(AudioMixerGroup::Master), Decibels::ToGain(-20.0f), 1e-5f);
    // Far more time than is left: the fade stops at its target and does not run past it.
    mixer_.Update(5.0);
    EXPECT_FALSE(mixer_.IsTransitioning());
    EXPECT_EQ(Heard(AudioMixerGroup::Master), 1.0f);

    EXPECT_TRUE(mixer_.TransitionTo("MuteAll", -1.0f));  // a negative time means at once
    EXPECT_EQ(Heard(AudioMixerGroup::Sound), 0.0f);
}

// Each layout starts from the standard one and breaks a single rule, so the error can have no
// other cause.
TEST(AudioMixerSettingsTest, BrokenLayoutsAreRejected) {
    auto backend = std::make_shared<NullAudioBackend>();
    EXPECT_THROW(AudioMixer(nullptr), core::ArgumentNullError);

    AudioMixerSettings noSnapshots = AudioMixerSettings::Standard();
    noSnapshots.snapshots.clear();
    EXPECT_THROW(AudioMixer(backend, noSnapshots), core::InvalidOperationError);

    AudioMixerSettings twoOnOneGroup = AudioMixerSettings::Standard();
    // Music already has a parameter; a second would leave two levels competing for one group.
    twoOnOneGroup.parameters.push_back({"Loudness", AudioMixerGroup::Music, 0.0f});
    EXPECT_THROW(AudioMixer(backend, twoOnOneGroup), core::InvalidOperationError);

    AudioMixerSettings twice = AudioMixerSettings::Standard();
    // Snapshots are looked up by name, so a name that occurs twice would be ambiguous.
    twice.snapshots.push_back(twice.snapshots.front());
    EXPECT_THROW(AudioMixer(backend, twice), core::InvalidOperationError);

    AudioMixerSettings initial = AudioMixerSettings::Standard();
    initial.parameters[1].initialDecibels = -80.0f;
    AudioMixer mixer(backend, initial);
    // Neither SetFloat nor Update has been called, so the constructor itself must have passed the
    // level on.
    EXPECT_EQ(backend->GroupGain(AudioMixerGroup::Sound), 0.0f);  // applied at construction
}

}  // namespace
}  // namespace corvalla::platform::audio
