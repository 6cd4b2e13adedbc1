/*
 * Copies a text while leaving out its colour markers, in one pass from left to right. At each
 * opening bracket the scan asks for the length of a marker starting there and jumps over it; with
 * length 0 the bracket is copied like other characters.
 */
#include "outside/push_notifications/PlainNotificationText.h"

#include <cctype>

namespace corvalla::outside::push_notifications {

namespace {

// The prefix must be in lower case, since only the text's characters are lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of the colour marker that starts the text, or 0.
std::size_t ColourMarkerLength(std::string_view text) {
    const std::size_t close = text.find('>');
    // Another '<' before the '>' means this one is a lone bracket: in "a < b <#FFF>" the first
    // stays, and the scan finds the marker at the second.
    if (close == std::string_view::npos || text.substr(1, close - 1).find('<') != std::string_view::npos) {
        return 0;
    }
    const std::string_view tag = text.substr(0, close + 1);
    // "<color=" and ">" make 8 characters, so a longer tag has a value; "<color=>" is kept as
    // text.
    if (StartsWithIgnoringCase(tag, "</color>") ||
        (StartsWithIgnoringCase(tag, "<color=") && tag.size() > 8)) {
        return tag.size();
    }
    // <#RGB>, <#RGBA>, <#RRGGBB>, <#RRGGBBAA>
    if (tag.size() >= 3 && tag[1] == '#') {
        // Drops "<#" and ">": "<#FFD700>" has 9 characters and leaves 6 digits.
        const std::string_view digits = tag.substr(2, tag.size() - 3);
        const bool allHex = !digits.empty() && [&] {
            for (char c : digits) {
                if (!IsHexDigit(c)) {
                    return false;
                }
            }
            return true;
        }();
        const std::size_t n = digits.size();
        if (allHex && (n == 3 || n == 4 || n == 6 || n == 8)) {
            return tag.size();
        }
    }
    return 0;
}

}  // namespace

std::string PlainNotificationText::Of(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (const std::size_t length = ColourMarkerLength(text.substr(i)); length > 0) {
                i += length;
                continue;
            }
        }
        plain.push_back(text[i]);
        ++i;
    }
    return plain;
}

}  // namespace corvalla::outside::push_notifications
