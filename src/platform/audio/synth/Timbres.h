#pragma once

namespace corvalla::platform::audio::synth {

// The instruments of our synthesiser, each a sum of sine partials with their own decays, given the
// time since the note started and its fundamental. The note's envelope is applied on top.
using Timbre = double (*)(double t, double frequency);

struct Timbres {
    // A soft mallet: round fundamental with a quick woody knock two octaves up.
    static double Marimba(double t, double frequency);
    // A plucked string: bright at first, mellowing fast.
    static double Pluck(double t, double frequency);
    // A warm round bass with a little bite.
    static double Bass(double t, double frequency);
    // A small bell: slightly inharmonic partials ringing on.
    static double Bell(double t, double frequency);
    // A thin metallic ring for coins: strongly inharmonic and bright.
    static double Metal(double t, double frequency);
};

}  // namespace corvalla::platform::audio::synth
