/*
 * Steps a device-less audio system by hand, so that a mixer fade and a clip's end can be checked
 * at exact times without waiting for them.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestClips.h"

namespace corvalla::platform::audio {
namespace {

TEST(AudioSystemTest, AHeadlessSystemKeepsTimeForItsMixerAndVoices) {
    AudioDeviceOptions options;
    options.useDevice = false;
    auto system = AudioSystem::Create(options);
    EXPECT_EQ(system->Backend().Name(), "null");

    auto music = system->CreateSource(AudioMixerGroup::Music);
    EXPECT_EQ(music->Output(), AudioMixerGroup::Music);
    music->SetClip(TestClip(1.0));
    music->Play();
    system->Mixer()->TransitionTo("MuteAll", 0.5f);

    system->Update(0.25);
    EXPECT_NEAR(system->Backend().GroupGain(AudioMixerGroup::Music), 0.01f, 1e-5f);  // -40 dB, halfway
    EXPECT_TRUE(music->IsPlaying());

    system->SetPaused(true);
    system->Update(5.0);  // the fade goes on (it is the mixer's), the voice holds
    EXPECT_EQ(system->Backend().GroupGain(AudioMixerGroup::Music), 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    system->SetPaused(false);
    // Only 0.25 s of the 1 s clip has been used, because the 5 s spent paused did not count; this
    // step runs past the 0.75 s left.
    system->Update(1.0);
    EXPECT_FALSE(music->IsPlaying());
}

}  // namespace
}  // namespace corvalla::platform::audio
