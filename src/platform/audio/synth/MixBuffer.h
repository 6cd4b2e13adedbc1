#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Adsr.h"
#include "platform/audio/synth/Timbres.h"

namespace corvalla::platform::audio::synth {

// One note for MixBuffer::AddNote: a timbre at a pitch, shaped by an envelope, placed in time and space.
struct NoteSpec {
    double start = 0.0;  // seconds
    double gate = 0.1;   // seconds the key is held; the release follows
    double frequency = 440.0;
    Adsr envelope;
    Timbre timbre = nullptr;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right (stereo buffers only)
};

// Where a synthesised clip is mixed, in double precision, before it becomes an AudioClip.
class MixBuffer {
public:
    // How the clip's ends are treated. A loop is circular: what rings past its end is mixed into its
    // start, so the seam is as smooth as any other point. A one-shot drops what lies past its end and
    // is faded in and out over a few milliseconds, so it starts and ends at exactly 0.
    enum class Edges : int {
        OneShot = 0,
        Loop = 1,
    };

    // Throws ArgumentOutOfRangeError for a rate <= 0, a channel count other than 1 or 2, or a
    // length that is not positive.
    MixBuffer(int sampleRate, int channels, double lengthSeconds, Edges edges);

    int SampleRate() const { return sampleRate_; }
    std::size_t FrameCount() const { return frames_; }

    // Adds a value at a frame, panned with equal power (stereo) or as is (mono).
    void Add(std::int64_t frame, double value, double pan = 0.0);
    // Renders the note's timbre through its envelope.
    void AddNote(const NoteSpec& note);

    // The mix scaled so its loudest sample sits at `peak` (a silent mix stays silent).
    std::shared_ptr<const AudioClip> ToClip(std::string name, double peak) const;

private:
    int sampleRate_;
    int channels_;
    std::size_t frames_;
    Edges edges_;
    std::vector<double> samples_;
};

}  // namespace corvalla::platform::audio::synth
