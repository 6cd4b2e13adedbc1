#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio::synth {

// The game's background music: eight bars of a bouncy tune in C major (C, Am, F, G) at 120 beats a
// minute, 16 seconds that loop without a seam. Stereo, gentle (peaks at half of full scale).
struct MusicLoop {
    static constexpr double BeatsPerMinute = 120.0;
    static constexpr int Bars = 8;
    static constexpr int BeatsPerBar = 4;
    static constexpr double LengthSeconds = Bars * BeatsPerBar * 60.0 / BeatsPerMinute;
    static constexpr double Peak = 0.5;

    // The same samples on every call for the same rate.
    static std::shared_ptr<const AudioClip> Build(int sampleRate);
};

}  // namespace corvalla::platform::audio::synth
