/*
 * Runs the SDL backend on a driver without sound and checks voice volumes, the voice limit and
 * what happens when no device can be opened. Tests that need a working device skip themselves
 * where none opens. Error reports land in one list of the fixture, so a test can check how many
 * were made as well as the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioBackendFactory.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/SdlAudioBackend.h"

namespace corvalla::platform::audio {
namespace {

// The real SDL2_mixer path on SDL's dummy driver: a device that plays into nothing.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // never make noise, even when run by hand
        // Room for two voices at first and three at most, so the growth test crosses both limits
        // with its five requests.
        options_.initialVoices = 2;
        options_.maxVoices = 3;
    }

    // Returns null when the device does not open and drops the reports of that attempt. The caller
    // must do the skipping itself, since GTEST_SKIP returns only from the function it stands in.
    std::shared_ptr<SdlAudioBackend> OpenOrSkip() {
        auto backend = SdlAudioBackend::Open(options_, Errors());
        if (!backend) {
            errors_.clear();
        }
        return backend;
    }

    // The sink writes into this fixture through a captured pointer, so a backend that holds it
    // must not outlive the test.
    AudioErrorSink Errors() {
        return AudioErrorSink([this](std::string_view message) { errors_.emplace_back(message); });
    }

    AudioDeviceOptions options_;
    std::vector<std::string> errors_;
};

TEST_F(SdlAudioBackendTest, VoicesPlayAtVolumeTimesGroupGainUntilStopped) {
    auto backend = OpenOrSkip();
    if (!backend) {
        GTEST_SKIP() << "SDL audio is not available here";
    }
    const VoiceId voice = backend->StartVoice({TestClip(1.0), AudioMixerGroup::Music, 0.5f, true});
    ASSERT_NE(voice, NoVoice);
    EXPECT_TRUE(backend->IsVoicePlaying(voice));
    // SDL_mixer volumes run from 0 to 128: 0.5 x 128 is 64, then 0.5 x 0.25 x 128 is 16, and at
    // full voice volume 0.25 x 128 is 32.
    EXPECT_EQ(backend->ChannelVolume(voice), 64);

    backend->SetGroupGain(AudioMixerGroup::Music, 0.25f);
    EXPECT_EQ(backend->ChannelVolume(voice), 16);
    backend->SetGroupGain(AudioMixerGroup::Sound, 0.0f);  // another group: no effect
    EXPECT_EQ(backend->ChannelVolume(voice), 16);
    backend->SetVoiceVolume(voice, 1.0f);
    EXPECT_EQ(backend->ChannelVolume(voice), 32);

    backend->SetPaused(true);
    EXPECT_TRUE(backend->IsVoicePlaying(voice));  // paused is still playing, as on the null backend
    backend->SetPaused(false);

    backend->StopVoice(voice);
    EXPECT_FALSE(backend->IsVoicePlaying(voice));
    EXPECT_EQ(backend->ChannelVolume(voice), -1);
    // A request without a clip is refused quietly: no voice, and no error report either.
    EXPECT_EQ(backend->StartVoice({nullptr, AudioMixerGroup::Sound, 1.0f, false}), NoVoice);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SdlAudioBackendTest, VoicesGrowToTheLimitThenNewSoundsAreDroppedWithOneReport) {
    auto backend = OpenOrSkip();
    if (!backend) {
        GTEST_SKIP() << "SDL audio is not available here";
    }
    auto clip = TestClip(1.0);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 5; ++i) {
        voices.push_back(backend->StartVoice({clip, AudioMixerGroup::Sound, 1.0f, true}));
    }
    EXPECT_NE(voices[2], NoVoice);
    EXPECT_EQ(voices[3], NoVoice);
    EXPECT_EQ(voices[4], NoVoice);
    // Two requests were refused, yet they share one report.
    EXPECT_EQ(errors_.size(), 1u);

    backend->StopVoice(voices[0]);
    const VoiceId again = backend->StartVoice({clip, AudioMixerGroup::Sound, 1.0f, true});
    EXPECT_NE(again, NoVoice);
    EXPECT_TRUE(backend->IsVoicePlaying(again));
    EXPECT_FALSE(backend->IsVoicePlaying(voices[0]));  // its channel went to the new voice
}

TEST_F(SdlAudioBackendTest, ASecondDeviceFailsSoft) {
    auto backend = OpenOrSkip();
    if (!backend) {
        GTEST_SKIP() << "SDL audio is not available here";
    }
    // The first backend must still be alive here, because its open device is what makes this
    // attempt fail.
    EXPECT_EQ(SdlAudioBackend::Open(options_, Errors()), nullptr);
    EXPECT_EQ(errors_.size(), 1u);
    auto fallback = AudioBackendFactory::Open(options_, Errors());
    EXPECT_EQ(fallback->Name(), "null");
}

TEST_F(SdlAudioBackendTest, FactoryFallsBackToSilenceWhenNoDeviceOpens) {
    // Replaces the driver that SetUp chose; the variable belongs to the whole process, so it is
    // put back right after the attempt.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = AudioBackendFactory::Open(options_, Errors());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "null");
    EXPECT_FALSE(backend->IsAudible());
    EXPECT_EQ(errors_.size(), 2u);  // why it failed, then that the game goes on silently

    errors_.clear();
    options_.useDevice = false;
    EXPECT_EQ(AudioBackendFactory::Open(options_, Errors())->Name(), "null");
    EXPECT_TRUE(errors_.empty());  // a headless run asked for silence: nothing to report
}

}  // namespace
}  // namespace corvalla::platform::audio
