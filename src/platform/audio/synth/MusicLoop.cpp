/*
 * Renders the background music from tables of chords and melody notes. Table positions count in
 * beats or eighths and are converted to seconds, then drums, bass, chords and melody are each
 * added to one shared stereo buffer. Since the layers only add to it, their gains matter relative
 * to each other, and the final conversion sets the overall loudness. Nothing is random between
 * runs: the hi-hat noise uses fixed seeds.
 */
#include "platform/audio/synth/MusicLoop.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/SoundNames.h"
#include "platform/audio/synth/MixBuffer.h"
#include "platform/audio/synth/NoiseSource.h"
#include "platform/audio/synth/Pitch.h"

namespace corvalla::platform::audio::synth {

namespace {

// At 120 beats a minute a beat is 0.5 s, an eighth 0.25 s and a bar 2 s.
constexpr double Beat = 60.0 / MusicLoop::BeatsPerMinute;
constexpr double Eighth = Beat / 2.0;
constexpr double Bar = Beat * MusicLoop::BeatsPerBar;

// One bar of harmony in MIDI note numbers. Only the first toneCount entries of tones are played; a
// three-note chord fills the fourth with 0.
struct ChordBar {
    int bassRoot;
    int approach;  // the bass's last eighth, leading into the next bar
    std::array<int, 4> tones;
    int toneCount;
};

constexpr int M(std::string_view name) {
    return Pitch::Midi(name);
}

constexpr auto Progression = std::to_array<ChordBar>({
    {M("C3"), M("B2"), {M("C4"), M("E4"), M("G4"), 0}, 3},
    {M("A2"), M("G2"), {M("A3"), M("C4"), M("E4"), 0}, 3},
    {M("F2"), M("F#2"), {M("A3"), M("C4"), M("F4"), 0}, 3},
    {M("G2"), M("B2"), {M("B3"), M("D4"), M("G4"), 0}, 3},
    {M("C3"), M("B2"), {M("C4"), M("E4"), M("G4"), 0}, 3},
    {M("A2"), M("G2"), {M("A3"), M("C4"), M("E4"), 0}, 3},
    {M("F2"), M("F#2"), {M("A3"), M("C4"), M("F4"), 0}, 3},
    {M("G2"), M("B2"), {M("B3"), M("D4"), M("F4"), M("G4")}, 4},  // G7 turns back to the top
});
// AddBass and AddChords index the table by bar number up to Bars, so a shorter table would be read
// past its end.
static_assert(Progression.size() == MusicLoop::Bars);

struct MelodyNote {
    int midi;
    double beat;  // from the start of the loop
    double beats;
};

// Beats are absolute, so moving a bar means renumbering its notes. Gaps are rests: the A5 at beat
// 6 lasts 1.5 beats and the next note starts at 8, leaving half a beat free.
constexpr auto Melody = std::to_array<MelodyNote>({
    // Bar 1, C
    {M("E5"), 0, 1},
    {M("G5"), 1, 0.5},
    {M("A5"), 1.5, 0.5},
    {M("G5"), 2, 1},
    {M("E5"), 3, 0.5},
    {M("D5"), 3.5, 0.5},
    // Bar 2, Am
    {M("C5"), 4, 1},
    {M("E5"), 5, 1},
    {M("A5"), 6, 1.5},
    // Bar 3, F
    {M("A5"), 8, 0.5},
    {M("G5"), 8.5, 0.5},
    {M("F5"), 9, 1},
    {M("A5"), 10, 1},
    {M("C6"), 11, 1},
    // Bar 4, G
    {M("B5"), 12, 1},
    {M("A5"), 13, 0.5},
    {M("G5"), 13.5, 0.5},
    {M("D5"), 14, 2},
    // Bar 5, C
    {M("E5"), 16, 0.5},
    {M("E5"), 16.5, 0.5},
    {M("G5"), 17, 1},
    {M("C6"), 18, 1},
    {M("B5"), 19, 0.5},
    {M("A5"), 19.5, 0.5},
    // Bar 6, Am
    {M("A5"), 20, 1},
    {M("E5"), 21, 1},
    {M("C5"), 22, 1},
    {M("E5"), 23, 1},
    // Bar 7, F
    {M("F5"), 24, 1},
    {M("A5"), 25, 1},
    {M("C6"), 26, 0.5},
    {M("A5"), 26.5, 0.5},
    {M("F5"), 27, 1},
    // Bar 8, G7, ending a step below where the tune starts again
    {M("G5"), 28, 1},
    {M("B5"), 29, 0.5},
    {M("A5"), 29.5, 0.5},
    {M("G5"), 30, 1},
    {M("D5"), 31, 0.5},
});

// Little bell answers high up in the second half.
constexpr auto Sparkles = std::to_array<MelodyNote>({
    {M("G6"), 19.75, 0.25},
    {M("E6"), 23.5, 0.25},
    {M("C6"), 23.75, 0.25},
    {M("A6"), 27.5, 0.25},
    {M("F6"), 27.75, 0.25},
});

void AddBass(MixBuffer& mix) {
    const Adsr envelope{0.004, 0.15, 0.55, 0.05};
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        const ChordBar& chord = Progression[static_cast<std::size_t>(bar)];
        // Root, fifth, octave pop, root, fifth, and a walk into the next chord.
        const std::array<std::pair<int, int>, 6> pattern = {{{0, chord.bassRoot},
                                                             {2, chord.bassRoot + 7},
                                                             {3, chord.bassRoot + 12},
                                                             {4, chord.bassRoot},
                                                             {6, chord.bassRoot + 7},
                                                             {7, chord.approach}}};
        // In the second bar (index 1, root A2) the octave falls on eighth 3, at 2 + 0.75 = 2.75 s,
        // and the approach note G2 on eighth 7, at 3.75 s.
        for (const auto& [eighth, midi] : pattern) {
            const bool pop = eighth == 3 || eighth == 7;
            mix.AddNote({bar * Bar + eighth * Eighth, pop ? 0.1 : 0.2, Pitch::Hertz(midi), envelope,
                         Timbres::Bass, pop ? 0.35 : 0.5, 0.0});
        }
    }
}

void AddChords(MixBuffer& mix) {
    const Adsr envelope{0.003, 0.08, 0.5, 0.07};
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        const ChordBar& chord = Progression[static_cast<std::size_t>(bar)];
        // Odd eighths are the off-beats: 0.25, 0.75, 1.25 and 1.75 s into the bar, between the
        // beats.
        for (int offBeat = 1; offBeat < 8; offBeat += 2) {
            for (int i = 0; i < chord.toneCount; ++i) {
                // Gate plus release is 0.18 s, shorter than the 0.5 s to the next chord, so the
                // stabs stay separate.
                mix.AddNote({bar * Bar + offBeat * Eighth, 0.11,
                             Pitch::Hertz(chord.tones[static_cast<std::size_t>(i)]), envelope, Timbres::Pluck,
                             0.13, -0.3});
            }
        }
    }
}

void AddMelody(MixBuffer& mix) {
    const Adsr envelope{0.004, 0.3, 0.5, 0.12};
    for (const MelodyNote& note : Melody) {
        // The key is held for 85% of the written length so repeated notes are struck apart: one
        // beat gives 0.425 s, and the 0.12 s release then overlaps the next note slightly.
        mix.AddNote({note.beat * Beat, note.beats * Beat * 0.85, Pitch::Hertz(note.midi), envelope,
                     Timbres::Marimba, 0.3, 0.15});
    }
    for (const MelodyNote& note : Sparkles) {
        mix.AddNote({note.beat * Beat, note.beats * Beat * 0.85, Pitch::Hertz(note.midi), envelope,
                     Timbres::Bell, 0.1, 0.45});
    }
}

// A soft kick: a sine falling from 120 to 50 Hz, gone in 150 ms.
void AddKick(MixBuffer& mix, double start) {
    const int rate = mix.SampleRate();
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(0.15 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch changes at each sample, so the phase is summed step by step; multiplying the
        // current frequency by t would bend the pitch wrongly. The frequency is 120 Hz at the
        // start and about 76 Hz after 0.03 s.
        phase += 2.0 * std::numbers::pi * (50.0 + 70.0 * std::exp(-t / 0.03)) / rate;
        const double attack = std::min(1.0, t / 0.002);
        const double tail = std::min(1.0, (0.15 - t) / 0.02);  // lands on 0 at the end
        mix.Add(first + i, 0.45 * attack * tail * std::exp(-t / 0.06) * std::sin(phase));
    }
}

// A closed hi-hat: a 50 ms tick of high-passed noise.
void AddHat(MixBuffer& mix, double start, std::uint32_t seed) {
    const int rate = mix.SampleRate();
    const auto first = static_cast<std::int64_t>(std::llround(start * rate));
    NoiseSource noise(seed);
    double low = 0.0;
    for (int i = 0; i < static_cast<int>(0.05 * rate); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double white = noise.Next();
        // low follows the slow part of the noise, and subtracting it below leaves the fast part. A
        // first value of 1 moves low to 0.3 and leaves 0.7.
        low += 0.3 * (white - low);
        const double attack = std::min(1.0, t / 0.001);
        const double tail = std::min(1.0, (0.05 - t) / 0.01);
        mix.Add(first + i, 0.06 * attack * tail * std::exp(-t / 0.012) * (white - low), 0.3);
    }
}

void AddDrums(MixBuffer& mix) {
    for (int bar = 0; bar < MusicLoop::Bars; ++bar) {
        AddKick(mix, bar * Bar);
        AddKick(mix, bar * Bar + 2 * Beat);
        for (int offBeat = 1; offBeat < 8; offBeat += 2) {
            // Seeds run from 2 in the first bar to 64 in the last without repeating, so the hats
            // differ within the loop yet match on every build.
            AddHat(mix, bar * Bar + offBeat * Eighth, static_cast<std::uint32_t>(bar * 8 + offBeat + 1));
        }
    }
}

}  // namespace

std::shared_ptr<const AudioClip> MusicLoop::Build(int sampleRate) {
    // Loop edges make ToClip skip the end fades, which would otherwise dip the volume at each
    // repeat.
    MixBuffer mix(sampleRate, 2, LengthSeconds, MixBuffer::Edges::Loop);
    AddDrums(mix);
    AddBass(mix);
    AddChords(mix);
    AddMelody(mix);
    // Must come after all layers, as the scale depends on the loudest sample of the whole mix.
    return mix.ToClip(std::string(SoundNames::Music), Peak);
}

}  // namespace corvalla::platform::audio::synth
