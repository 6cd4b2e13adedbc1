/*
 * Checks synthesised audio from its parts up to finished clips: note names, the envelope, then the
 * sound bank's music and effects. Clips are judged by measurable properties such as peak, length
 * and step size, not by stored reference data. The last test builds the same sounds twice and
 * demands identical samples, so the synthesis may not depend on anything that varies between
 * calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundNames.h"
#include "platform/audio/synth/Adsr.h"
#include "platform/audio/synth/MusicLoop.h"
#include "platform/audio/synth/Pitch.h"
#include "platform/audio/synth/SoundEffects.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio::synth {
namespace {

TEST(PitchTest, NoteNamesAndFrequencies) {
    // Evaluated by the compiler, so Midi must stay usable in constant expressions. Octaves start
    // at C and C4 is 60, so F#2 is (2 + 1) x 12 + 6 = 42.
    static_assert(Pitch::Midi("C4") == 60);
    static_assert(Pitch::Midi("A4") == 69);
    static_assert(Pitch::Midi("F#2") == 42);
    static_assert(Pitch::Midi("Bb3") == 58);
    EXPECT_THROW(Pitch::Midi("H4"), std::invalid_argument);
    EXPECT_THROW(Pitch::Midi("C"), std::invalid_argument);
    EXPECT_DOUBLE_EQ(Pitch::Hertz("A4"), 440.0);
    EXPECT_NEAR(Pitch::Hertz("C4"), 261.6256, 1e-4);
}

TEST(AdsrTest, StartsAndEndsAtZeroThroughEverySegment) {
    // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s. With the key let go at 0.3 s,
    // time 0.4 lies halfway through the release, so the level is half of 0.5.
    const Adsr envelope{0.01, 0.1, 0.5, 0.2};
    const double gate = 0.3;
    EXPECT_EQ(envelope.Level(0.0, gate), 0.0);
    EXPECT_NEAR(envelope.Level(0.005, gate), 0.5, 1e-9);  // halfway up the attack
    EXPECT_NEAR(envelope.Level(0.01, gate), 1.0, 1e-9);
    EXPECT_NEAR(envelope.Level(0.2, gate), 0.5, 1e-9);   // sustaining
    EXPECT_NEAR(envelope.Level(0.4, gate), 0.25, 1e-9);  // halfway through the release
    EXPECT_EQ(envelope.Level(envelope.Length(gate), gate), 0.0);
    // A key let go during the attack releases from where it was, never jumps.
    EXPECT_NEAR(envelope.Level(0.005 + 1e-7, 0.005), 0.5, 1e-4);
}

// What every clip of the bank must be: finite, below full scale, starting and ending at (or, for the
// loop, crossing its seam as smoothly as) any other point.
TEST(SoundBankTest, EveryClipIsSane) {
    SoundBank bank;
    for (std::string_view name : SoundNames::All) {
        SCOPED_TRACE(std::string(name));
        const auto clip = bank.Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), SoundBank::DefaultSampleRate);
        const auto samples = clip->Samples();
        ASSERT_FALSE(samples.empty());

        float peak = 0.0f;
        float largestStep = 0.0f;
        const auto channels = static_cast<std::size_t>(clip->Channels());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            ASSERT_TRUE(std::isfinite(samples[i])) << "sample " << i;
            peak = std::max(peak, std::abs(samples[i]));
            // Neighbouring samples of one channel lie a whole frame apart, and the first frame has
            // nothing before it.
            if (i >= channels) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - channels]));
            }
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.7f + 1e-6f);
        for (std::size_t c = 0; c < channels; ++c) {
            const float first = samples[c];
            const float last = samples[samples.size() - channels + c];
            EXPECT_LT(std::abs(first), 0.01f);
            EXPECT_LT(std::abs(last), 0.01f);
            EXPECT_LE(std::abs(last - first), largestStep);  // the loop seam is no click
        }
        EXPECT_EQ(bank.Get(name), clip);  // built once
    }
}

TEST(SoundBankTest, TheMusicIsAGentleStereoLoopAndEffectsAreShortMono) {
    SoundBank bank;
    const auto music = bank.Get(SoundNames::Music);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_DOUBLE_EQ(music->Length(), MusicLoop::LengthSeconds);
    EXPECT_GE(music->Length(), 8.0);
    EXPECT_LE(music->Length(), 16.0);
    // Compared by magnitude, so a negative peak counts too; the element found keeps its sign,
    // which is why the check takes its absolute value.
    const float peak = *std::max_element(music->Samples().begin(), music->Samples().end(),
                                         [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(peak), MusicLoop::Peak, 1e-6);

    for (std::string_view name : {SoundNames::Cash, SoundNames::Tap, SoundNames::PanelClose}) {
        const auto clip = bank.Get(name);
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_LE(clip->Length(), 1.0) << name;
    }
    // Contains answers for an unknown name without an error, while Get throws.
    EXPECT_FALSE(SoundBank::Contains("Fanfare"));
    EXPECT_THROW(bank.Get("Fanfare"), core::ArgumentOutOfRangeError);
}

TEST(SynthesiserTest, TheSameRateGivesTheSameSamples) {
    constexpr int Rate = 8000;  // low, to keep the test quick; the code path is the same
    const auto first = MusicLoop::Build(Rate);
    const auto second = MusicLoop::Build(Rate);
    // The sizes must agree first, because this form of std::equal reads as many samples from the
    // second clip as the first one has.
    ASSERT_EQ(first->Samples().size(), second->Samples().size());
    EXPECT_TRUE(std::equal(first->Samples().begin(), first->Samples().end(), second->Samples().begin()));

    // The list holds plain function pointers, so these builders must share one signature.
    for (auto build : {&SoundEffects::Cash, &SoundEffects::TipJar, &SoundEffects::PanelOpen}) {
        const auto a = build(Rate);
        const auto b = build(Rate);
        ASSERT_EQ(a->Samples().size(), b->Samples().size());
        EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin())) << a->Name();
    }
}

}  // namespace
}  // namespace corvalla::platform::audio::synth
