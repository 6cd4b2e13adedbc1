/*
 * Rewrites colour markers as rich-text tags with one replacing pass per marker, the opening ones
 * first and the closing one last: "%HIL%hire%C%" becomes "<color=#4A86E8>hire</color>".
 */
#include "shell/services/localization/ColorTagParser.h"

namespace corvalla::shell::services::localization {

namespace {

// The marker must not be empty: find would match it at each position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
    std::size_t position = 0;
    while ((position = text.find(marker, position)) != std::string::npos) {
        text.replace(position, marker.size(), replacement);
        // Skips the inserted text, so a replacement that contains the marker is not replaced
        // again.
        position += replacement.size();
    }
}

}  // namespace

std::string ColorTagParser::ColorizeFromTags(std::string_view text) {
    std::string result(text);
    for (const auto& [marker, color] : ColorTags) {
        ReplaceAll(result, marker, ColorTag(color));
    }
    ReplaceAll(result, ClosingMarker, "</color>");
    return result;
}

std::string ColorTagParser::ColorTag(std::string_view color) {
    std::string tag = "<color=";
    tag.append(color).append(">");
    return tag;
}

}  // namespace corvalla::shell::services::localization
