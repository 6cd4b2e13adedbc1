#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace corvalla::platform::audio::synth {

// The game's short mono effects, each synthesised the same way on every call for the same rate.
// They start and end at exactly 0 and peak below full scale.
struct SoundEffects {
    // A coin "ching": a short strike and a brighter ringing one right after it.
    static std::shared_ptr<const AudioClip> Cash(int sampleRate);
    // A quick rising arpeggio (C E G C) with a little sparkle on top.
    static std::shared_ptr<const AudioClip> Upgrade(int sampleRate);
    // A soft wooden click for buttons.
    static std::shared_ptr<const AudioClip> Tap(int sampleRate);
    // A pleasant two-note bell chime, up a fourth.
    static std::shared_ptr<const AudioClip> Hire(int sampleRate);
    // A handful of small coins jingling into a jar.
    static std::shared_ptr<const AudioClip> TipJar(int sampleRate);
    // A breathy swish rising (a panel opens) or falling (it closes).
    static std::shared_ptr<const AudioClip> PanelOpen(int sampleRate);
    static std::shared_ptr<const AudioClip> PanelClose(int sampleRate);
};

}  // namespace corvalla::platform::audio::synth
