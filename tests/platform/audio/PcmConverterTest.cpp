/*
 * Checks how clips of float samples become 16-bit PCM and how a clip is written as a WAV file. The
 * first two tests convert single samples, then whole clips with a change of channels or rate. The
 * last one picks fields out of the encoded bytes at fixed offsets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PcmConverter.h"
#include "platform/audio/WavEncoder.h"
#include "platform/core/Errors.h"

namespace corvalla::platform::audio {
namespace {

TEST(PcmConverterTest, SamplesAreRoundedClampedAndNaNIsSilence) {
    struct Case {
        float sample;
        std::int16_t pcm;
    };
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768; 0.5 gives 16383.5,
    // which rounds to 16384.
    const Case cases[] = {{0.0f, 0},     {1.0f, 32767},   {-1.0f, -32767},    {0.5f, 16384},
                          {3.0f, 32767}, {-3.0f, -32767}, {std::nanf(""), 0}, {INFINITY, 32767}};
    for (const Case& c : cases) {
        EXPECT_EQ(PcmConverter::ToPcm16(c.sample), c.pcm) << c.sample;
    }
}

TEST(PcmConverterTest, ChangesChannelsAndRate) {
    // At 8 Hz the frame between 0 and 0.5 is 0.25, or 8191.75, rounded to 8192. The last frame has
    // no successor to blend with, so its value is repeated.
    const AudioClip mono("mono", 4, 1, {0.0f, 0.5f, 1.0f, 0.5f});
    EXPECT_EQ(PcmConverter::ToPcm16(mono, 4, 2),
              (std::vector<std::int16_t>{0, 0, 16384, 16384, 32767, 32767, 16384, 16384}));
    // Twice the rate: every second frame lies halfway between two of the clip's.
    EXPECT_EQ(PcmConverter::ToPcm16(mono, 8, 1),
              (std::vector<std::int16_t>{0, 8192, 16384, 24575, 32767, 24575, 16384, 16384}));

    const AudioClip stereo("stereo", 2, 2, {1.0f, 0.0f, -0.5f, -0.5f});
    // Stereo folds to mono by averaging: (1 + 0) / 2 is 0.5, not a clipped sum.
    EXPECT_EQ(PcmConverter::ToPcm16(stereo, 2, 1), (std::vector<std::int16_t>{16384, -16384}));
    EXPECT_THROW(PcmConverter::ToPcm16(stereo, 0, 2), core::ArgumentOutOfRangeError);
    EXPECT_THROW(AudioClip("odd", 2, 2, {1.0f}), core::ArgumentError);
}

TEST(WavEncoderTest, WritesACanonicalPcmHeader) {
    const AudioClip clip("c", 22050, 2, {0.5f, -0.5f, 0.25f, -0.25f});
    const std::vector<std::uint8_t> wav = WavEncoder::Encode(clip);
    // Two frames of two channels at 2 bytes a sample make 8 bytes after the 44-byte header.
    ASSERT_EQ(wav.size(), 44u + 8u);
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
    };
    const auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(wav[at] | wav[at + 1] << 8); };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes plus 8 of data.
    EXPECT_EQ(u32(4), 44u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1u);  // PCM
    EXPECT_EQ(u16(22), 2u);  // channels
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 22050u * 4u);
    EXPECT_EQ(u16(32), 4u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), 8u);
    EXPECT_EQ(static_cast<std::int16_t>(u16(46)), -16384);  // second sample, little-endian
}

}  // namespace
}  // namespace corvalla::platform::audio
