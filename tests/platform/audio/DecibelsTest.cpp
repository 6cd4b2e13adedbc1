/*
 * Checks the conversion between fader decibels and linear gain with fixed values: exact at and
 * beyond both ends of the range, within a tolerance between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/Decibels.h"

namespace corvalla::platform::audio {
namespace {

TEST(DecibelsTest, MapsFaderLevelsToLinearGain) {
    struct Case {
        float decibels;
        float gain;
    };
    const Case cases[] = {
        {0.0f, 1.0f},
        {-6.0206f, 0.5f},
        {-20.0f, 0.1f},
        {-40.0f, 0.01f},
        {-60.0f, 0.001f},
        {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f},
        {-120.0f, 0.0f},  // silence is exactly 0
        {6.0f, 1.0f},
        {100.0f, 1.0f},  // the device cannot amplify
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decibels);
        const float gain = Decibels::ToGain(c.decibels);
        // The clamped ends must match exactly; between them the tolerance is 0.1 % of the expected
        // gain, because a fixed one that suits 0.5 would hide errors near 0.0001.
        if (c.gain == 0.0f || c.gain == 1.0f) {
            EXPECT_EQ(gain, c.gain);
        } else {
            EXPECT_NEAR(gain, c.gain, c.gain * 1e-3f);
        }
    }
}

TEST(DecibelsTest, GainBackToDecibelsIsTheInverseWithinTheFaderRange) {
    for (float db : {-70.0f, -40.0f, -12.5f, -3.0f}) {
        EXPECT_NEAR(Decibels::FromGain(Decibels::ToGain(db)), db, 1e-3f);
    }
    EXPECT_EQ(Decibels::FromGain(0.0f), Decibels::Silence);
    // A gain of 1e-9 is -180 dB, far under the -80 dB floor, so it reads as silence like a true
    // zero.
    EXPECT_EQ(Decibels::FromGain(1e-9f), Decibels::Silence);
    EXPECT_EQ(Decibels::FromGain(2.0f), Decibels::Unity);
    EXPECT_EQ(Decibels::ClampToFader(-200.0f), -80.0f);
    EXPECT_EQ(Decibels::ClampToFader(12.0f), 0.0f);
}

}  // namespace
}  // namespace corvalla::platform::audio
