#pragma once

namespace corvalla::platform::audio::synth {

// An attack-decay-sustain-release envelope in seconds. Every segment is a raised-cosine curve, so a
// note starts and ends at exactly 0 with no corner a listener would hear as a click.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;  // level held after the decay, in [0, 1]
    double release = 0.1;

    // The level t seconds after the note started, for a key held `gate` seconds.
    double Level(double t, double gate) const;
    // How long the note sounds in all: the gate plus the release.
    double Length(double gate) const { return gate + release; }
};

}  // namespace corvalla::platform::audio::synth
