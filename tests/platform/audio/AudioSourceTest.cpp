/*
 * Checks how an AudioSource starts, layers and stops voices on a backend and how loud they come
 * out. The sources, the mixer and the tests share one NullAudioBackend: sources start voices
 * there, the mixer sets the group gains, and Advance moves playback time, so clips end exactly
 * when a test says so. A source has one voice for its clip, which Play replaces, and separate
 * voices for its one-shots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {
namespace {

// Sources over the null backend: everything a device would do, measured instead of heard.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioErrorSink Errors() {
        // The sink keeps a pointer to the fixture and copies the message, since a string_view need
        // not outlive the call.
        return AudioErrorSink([this](std::string_view message) { errors_.emplace_back(message); });
    }

    // Declared before the sources, whose sinks write to it, so it exists before them and is
    // destroyed after them.
    std::vector<std::string> errors_;
    std::shared_ptr<NullAudioBackend> backend_ = std::make_shared<NullAudioBackend>();
    AudioMixer mixer_{backend_};
    AudioSource music_{backend_, AudioMixerGroup::Music, Errors()};
    AudioSource sfx_{backend_, AudioMixerGroup::Sound, Errors()};
};

TEST_F(AudioSourceTest, AClipPlaysToItsEndAndALoopGoesOn) {
    sfx_.SetClip(TestClip(0.5));
    sfx_.Play();
    EXPECT_TRUE(sfx_.IsPlaying());
    backend_->Advance(0.4);
    EXPECT_TRUE(sfx_.IsPlaying());
    // 0.4 + 0.1 reaches the length of 0.5 exactly, and a clip at its end no longer counts as
    // playing.
    backend_->Advance(0.1);
    EXPECT_FALSE(sfx_.IsPlaying());

    music_.SetClip(TestClip(1.0));
    music_.SetLoop(true);
    music_.Play();
    // Two and a half rounds of a clip of one second.
    backend_->Advance(2.5);
    EXPECT_TRUE(music_.IsPlaying());
    music_.Stop();
    EXPECT_FALSE(music_.IsPlaying());
    EXPECT_EQ(backend_->PlayingVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipWhileOneShotsLayerOnTop) {
    sfx_.SetClip(TestClip(1.0));
    sfx_.Play();
    backend_->Advance(0.6);
    sfx_.Play();  // from the beginning again, not a second voice
    EXPECT_EQ(backend_->PlayingVoiceCount(), 1u);
    // 1.2 seconds have passed since the first Play, more than the clip's length, so the source
    // still plays just because the second Play began again at 0.
    backend_->Advance(0.6);
    EXPECT_TRUE(sfx_.IsPlaying());

    sfx_.PlayOneShot(TestClip(0.2));
    sfx_.PlayOneShot(TestClip(0.2));
    // The clip's voice and two one-shots.
    EXPECT_EQ(backend_->PlayingVoiceCount(), 3u);
    sfx_.Play();
    EXPECT_EQ(backend_->PlayingVoiceCount(), 3u);  // the one-shots were not cut off

    sfx_.Stop();
    EXPECT_EQ(backend_->PlayingVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, AOneShotAloneKeepsTheSourcePlayingUntilItEnds) {
    sfx_.PlayOneShot(TestClip(0.3));
    // No clip was ever set; a one-shot's voice is enough to count as playing.
    EXPECT_TRUE(sfx_.IsPlaying());
    backend_->Advance(0.3);
    EXPECT_FALSE(sfx_.IsPlaying());
}

TEST_F(AudioSourceTest, MutedMusicKeepsPlayingAndIsHeardAgainWhereItIs) {
    music_.SetClip(TestClip(10.0));
    music_.SetLoop(true);
    music_.SetVolume(0.5f);
    mixer_.SetFloat("MusicVolume", -80.0f);
    music_.Play();
    backend_->Advance(3.0);

    // Taken after Play, as it names the voice started last. Holding on to the id lets the checks
    // below prove that unmuting did not start a new voice.
    const VoiceId voice = backend_->LastVoice();
    ASSERT_TRUE(music_.IsPlaying());
    EXPECT_EQ(backend_->AudibleGain(voice), 0.0f);
    mixer_.SetFloat("MusicVolume", 0.0f);
    EXPECT_FLOAT_EQ(backend_->AudibleGain(voice), 0.5f);
    EXPECT_DOUBLE_EQ(backend_->Position(voice), 3.0);  // the same voice, where it had got to
}

TEST_F(AudioSourceTest, VoicesAreHeardAtSourceVolumeTimesGroupGain) {
    music_.SetClip(TestClip(5.0));
    music_.SetVolume(0.5f);
    music_.Play();
    const VoiceId voice = backend_->LastVoice();
    EXPECT_FLOAT_EQ(backend_->AudibleGain(voice), 0.5f);

    mixer_.SetFloat("MusicVolume", -6.0206f);
    // -6.0206 dB is a gain of 0.5, so the voice is heard at 0.5 * 0.5 = 0.25. The change reaches a
    // voice that is already playing.
    EXPECT_NEAR(backend_->AudibleGain(voice), 0.25f, 1e-4f);
    music_.SetVolume(2.0f);  // clamped to 1
    // 1 * 0.5 = 0.5; without the clamp it would be 2 * 0.5 = 1.
    EXPECT_NEAR(backend_->AudibleGain(voice), 0.5f, 1e-4f);
    mixer_.TransitionTo("MuteAll", 0.0f);
    EXPECT_EQ(backend_->AudibleGain(voice), 0.0f);
    EXPECT_THROW(music_.SetVolume(std::nanf("")), core::ArgumentOutOfRangeError);
}

TEST_F(AudioSourceTest, PausingHoldsEveryVoice) {
    sfx_.SetClip(TestClip(0.5));
    sfx_.Play();
    backend_->SetPaused(true);
    backend_->Advance(10.0);
    EXPECT_TRUE(sfx_.IsPlaying());
    backend_->SetPaused(false);
    // The full length is still left after the pause, so none of the 10 seconds counted.
    backend_->Advance(0.5);
    EXPECT_FALSE(sfx_.IsPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsReportedOrIgnoredWithoutAVoice) {
    sfx_.Play();
    sfx_.PlayOneShot(nullptr);
    // One report each: Play without a clip, and a one-shot without a clip.
    EXPECT_EQ(errors_.size(), 2u);

    sfx_.SetClip(TestClip(0.0));  // an empty clip plays nothing, quietly
    sfx_.Play();
    EXPECT_FALSE(sfx_.IsPlaying());
    EXPECT_EQ(errors_.size(), 2u);
    EXPECT_EQ(backend_->PlayingVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyingASourceStopsWhatItStarted) {
    {
        // Built without an error sink, which is optional.
        AudioSource temporary(backend_, AudioMixerGroup::Sound);
        temporary.SetClip(TestClip(5.0));
        temporary.Play();
        temporary.PlayOneShot(TestClip(5.0));
        EXPECT_EQ(backend_->PlayingVoiceCount(), 2u);
    }
    // Both clips last 5 seconds and no time has passed, so just the destructor can have ended the
    // voices.
    EXPECT_EQ(backend_->PlayingVoiceCount(), 0u);
    EXPECT_THROW(AudioSource(nullptr, AudioMixerGroup::Sound), core::ArgumentNullError);
    // The cast makes a value that names no group, which the constructor has to refuse.
    EXPECT_THROW(AudioSource(backend_, static_cast<AudioMixerGroup>(9)), core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::platform::audio
