/*
 * Text helpers: most wrap a string in rich-text tags through one shared function, the others check
 * or convert GUIDs, URLs, first letters and colours. Character tests compare ASCII ranges
 * directly, so results do not depend on the locale.
 */
#include "foundation/extensions/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace corvalla::foundation::extensions {

namespace {

std::string Wrap(std::string_view openTag, std::string_view text, std::string_view closeTag) {
    std::string result;
    result.reserve(openTag.size() + text.size() + closeTag.size());
    result.append(openTag).append(text).append(closeTag);
    return result;
}

// NaN is caught first because clamp would pass it through and converting it to int is undefined.
// Values outside 0 to 1 are clamped, so the result fits two hex digits: 1.5 gives 255, -0.2 gives
// 0.
int ChannelByte(float channel) {
    float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

bool IsSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string StringExtensions::GetColorTagOpen(std::string_view hexColor) {
    return Wrap("<color=#", hexColor, ">");
}

std::string StringExtensions::GetColorTagClose() {
    return "</color>";
}

// Unlike GetColorTagOpen, this adds no '#': the argument goes directly after the equals sign, so
// "#FF0000" must bring its own.
std::string StringExtensions::Colorize(std::string_view stringToColorize, std::string_view hexColor) {
    return Wrap(Wrap("<color=", hexColor, ">"), stringToColorize, "</color>");
}

// Opaque red (1, 0, 0, 1) opens with <color=#FF0000FF>; alpha is part of the tag.
std::string StringExtensions::Colorize(std::string_view stringToColorize, platform::core::Color color) {
    return Wrap(GetColorTagOpen(ToHexRgba(color)), stringToColorize, GetColorTagClose());
}

std::string StringExtensions::NonBreaking(std::string_view nonBreakingString) {
    return Wrap("<nobr>", nonBreakingString, "</nobr>");
}

std::string StringExtensions::Resize(std::string_view resizedString, float size) {
    return Wrap(fmt::format("<size={}>", size), resizedString, "</size>");
}

std::string StringExtensions::ResizeProportional(std::string_view resizedString, int percentage) {
    return Wrap(fmt::format("<size={}%>", percentage), resizedString, "</size>");
}

std::string StringExtensions::VerticalOffset(std::string_view originalString, float verticalOffset) {
    return Wrap(fmt::format("<voffset={}>", verticalOffset), originalString, "</voffset>");
}

// The output is overwritten on failure too: it becomes the empty Guid, so a caller's earlier value
// does not survive.
bool StringExtensions::TryParseGuid(std::string_view input, Guid& guid) {
    auto parsed = Guid::Parse(input);
    guid = parsed.value_or(Guid::Empty());
    return parsed.has_value();
}

bool StringExtensions::IsUrl(std::string_view url) {
    auto colon = url.find(':');
    // The order matters: an empty string has no colon and returns here before front() is called on
    // it.
    if (colon == 0 || colon == std::string_view::npos || !IsAsciiLetter(url.front())) {
        return false;
    }
    if (!std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeChar)) {
        return false;
    }
    std::string_view rest = url.substr(colon + 1);
    if (rest.empty()) {
        return false;
    }
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // blanks, so UTF-8 text would be refused.
    auto isBlankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
    if (std::any_of(rest.begin(), rest.end(), isBlankOrControl)) {
        return false;
    }
    if (rest.starts_with("//")) {
        // The authority runs from after the slashes to the first '/', '?' or '#': in "//host/a"
        // the search stops at 6, giving 4 characters, "host". With no such delimiter the count is
        // huge and substr cuts it at the end of the string.
        std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        // file:///path has an empty host and is still absolute.
        return !authority.empty() || url.substr(0, colon) == "file";
    }
    // Without slashes a scheme and a non-empty rest are enough, as in "mailto:someone".
    return true;
}

std::string StringExtensions::FirstCharToLower(std::string_view input) {
    std::string result(input);
    // Only A to Z changes; empty input, digits and multi-byte letters come back as they were.
    if (!result.empty() && result.front() >= 'A' && result.front() <= 'Z') {
        result.front() = static_cast<char>(result.front() - 'A' + 'a');
    }
    return result;
}

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    std::string result(input);
    if (!result.empty() && result.front() >= 'a' && result.front() <= 'z') {
        result.front() = static_cast<char>(result.front() - 'a' + 'A');
    }
    return result;
}

std::string StringExtensions::ToHexRgba(platform::core::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), ChannelByte(color.a));
}

}  // namespace corvalla::foundation::extensions
