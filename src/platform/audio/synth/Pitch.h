#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace corvalla::platform::audio::synth {

// Note names for writing music in code: Pitch::Midi("F#4") == 66, middle C is "C4" (60).
struct Pitch {
    // Letter, optional '#' or 'b', octave digit. A malformed name does not compile in a constant expression.
    static constexpr int Midi(std::string_view name) {
        if (name.size() < 2 || name.size() > 3) {
            throw std::invalid_argument("note name");
        }
        constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        const char letter = name[0];
        if (letter < 'A' || letter > 'G') {
            throw std::invalid_argument("note letter");
        }
        int note = Semitones[letter - 'A'];
        std::size_t at = 1;
        if (name[at] == '#' || name[at] == 'b') {
            note += name[at] == '#' ? 1 : -1;
            ++at;
        }
        if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') {
            throw std::invalid_argument("note octave");
        }
        return (name[at] - '0' + 1) * 12 + note;
    }

    // Equal temperament with A4 = 440 Hz.
    static double Hertz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }
    static double Hertz(std::string_view name) { return Hertz(Midi(name)); }
};

}  // namespace corvalla::platform::audio::synth
