#pragma once

#include <string>
#include <string_view>

namespace corvalla::platform::engine {

// Log lines carry rich-text colour tags (<color=#RRGGBB[AA]>…</color>) meant for an in-game
// console. A terminal gets them as ANSI colours, a file or pipe as plain text.
struct ConsoleText {
    // Rewrites the colour tags of text; every other character is kept as it is.
    static std::string FromRichText(std::string_view text, bool ansiColours);
    // Whether standard error is a terminal that shows colours.
    static bool StandardErrorIsColourTerminal();
};

}  // namespace corvalla::platform::engine
