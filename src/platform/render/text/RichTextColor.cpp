/*
 * Turns a colour value into a core::Color with channels from 0 to 1. Parse() hands the text after
 * "#" to ParseHex() and looks other values up by name; the hex digits of a known name then take
 * the same path. Anything else gives no colour.
 */
#include "platform/render/text/RichTextColor.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/core/HexDigit.h"

namespace corvalla::platform::render::text {

namespace {

std::optional<core::Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Channels that are not written keep 255, so a colour without alpha is opaque.
    std::array<int, 4> channels{255, 255, 255, 255};
    bool shortForm = digits.size() <= 4;
    size_t count = shortForm ? digits.size() : digits.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // In the short form one digit serves as both halves: "8" gives 8 * 16 + 8 = 136, the same
        // as "88".
        int high = core::HexDigit(digits[shortForm ? i : 2 * i]);
        int low = core::HexDigit(digits[shortForm ? i : 2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = high * 16 + low;
    }
    return core::Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                       channels[3] / 255.0f};
}

// The names must stay in lower case, because Parse() lowers its input before comparing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kNamedColors{{
    {"black", "000000"},
    {"blue", "0000FF"},
    {"brown", "A52A2A"},
    {"cyan", "00FFFF"},
    {"gray", "808080"},
    {"green", "00FF00"},
    {"grey", "808080"},
    {"lightblue", "ADD8E6"},
    {"magenta", "FF00FF"},
    {"orange", "FF8000"},
    {"purple", "A020F0"},
    {"red", "FF0000"},
    {"white", "FFFFFF"},
    {"yellow", "FFFF00"},
}};

}  // namespace

std::optional<core::Color> RichTextColor::Parse(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    std::string lower(value);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, hence the step through
        // unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [name, hex] : kNamedColors) {
        if (lower == name) {
            return ParseHex(hex);
        }
    }
    return std::nullopt;
}

}  // namespace corvalla::platform::render::text
