#pragma once

#include <array>
#include <string_view>

namespace corvalla::platform::audio {

// The names of the clips the sound bank makes.
struct SoundNames {
    static constexpr std::string_view Music = "Music";            // the cheerful background loop
    static constexpr std::string_view Cash = "Cash";              // a coin "ching" when money comes in
    static constexpr std::string_view Upgrade = "Upgrade";        // a rising arpeggio
    static constexpr std::string_view Tap = "Tap";                // a soft click for buttons
    static constexpr std::string_view Hire = "Hire";              // a two-note chime
    static constexpr std::string_view TipJar = "TipJar";          // a jingle of coins
    static constexpr std::string_view PanelOpen = "PanelOpen";    // a rising swish
    static constexpr std::string_view PanelClose = "PanelClose";  // a falling swish

    static constexpr std::array<std::string_view, 8> All = {Music, Cash,   Upgrade,   Tap,
                                                            Hire,  TipJar, PanelOpen, PanelClose};
};

}  // namespace corvalla::platform::audio
