/*
 * Rewrites colour tags in one pass from left to right, and tells whether standard error should get
 * colours. A recognised tag becomes an ANSI sequence, or nothing when colours are off, and the
 * rest is copied one character at a time. The count of open tags decides whether a closing tag is
 * markup or ordinary text.
 */
#include "platform/engine/ConsoleText.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/core/HexDigit.h"

namespace corvalla::platform::engine {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kAnsiReset = "\x1b[0m";

struct Rgb {
    int r, g, b;
};

// Parses "#RRGGBB" or "#RRGGBBAA" (the alpha is ignored).
std::optional<Rgb> ParseColour(std::string_view value) {
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') {
        return std::nullopt;
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = core::HexDigit(value[1 + i * 2]);
        const int low = core::HexDigit(value[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Two hex digits make one channel: "80" gives 8 * 16 + 0 = 128.
        channels[i] = high * 16 + low;
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

}  // namespace

std::string ConsoleText::FromRichText(std::string_view text, bool ansiColours) {
    std::string out;
    out.reserve(text.size());
    int openTags = 0;
    size_t i = 0;
    while (i < text.size()) {
        // compare stops at the end of text, so a tail shorter than the tag simply doesn't match.
        if (text.compare(i, kOpenTag.size(), kOpenTag) == 0) {
            const size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                const auto colour = ParseColour(text.substr(i + kOpenTag.size(), end - i - kOpenTag.size()));
                // A tag with a bad colour isn't counted and falls through to the plain copy below,
                // so it stays visible.
                if (colour) {
                    if (ansiColours) {
                        out += fmt::format("\x1b[38;2;{0};{1};{2}m", colour->r, colour->g, colour->b);
                    }
                    ++openTags;
                    i = end + 1;
                    continue;
                }
            }
        } else if (openTags > 0 && text.compare(i, kCloseTag.size(), kCloseTag) == 0) {
            if (ansiColours) {
                out += kAnsiReset;
            }
            --openTags;
            i += kCloseTag.size();
            continue;
        }
        out += text[i];
        ++i;
    }
    // An unclosed tag would otherwise colour whatever the terminal prints next.
    if (ansiColours && openTags > 0) {
        out += kAnsiReset;
    }
    return out;
}

bool ConsoleText::StandardErrorIsColourTerminal() {
    const char* term = std::getenv("TERM");
    return isatty(STDERR_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr && term != nullptr &&
           std::string_view(term) != "dumb";
}

}  // namespace corvalla::platform::engine
