#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace corvalla::shell::services::localization {

// Turns the colour markers of our texts into rich-text colour tags: "%HIL%" (highlight blue),
// "%ATN%" (attention red) and "%CSH%" (cash green) open a colour, "%C%" closes it.
struct ColorTagParser {
    static constexpr std::string_view ClosingMarker = "%C%";

    // Marker and colour, in the order they are replaced.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> ColorTags = {{
        {"%HIL%", "#4A86E8"},
        {"%ATN%", "#E83B3B"},
        {"%CSH%", "#20C944"},
    }};

    // Every opening marker replaced by its colour tag, then every "%C%" by "</color>". Text
    // without markers comes back unchanged.
    static std::string ColorizeFromTags(std::string_view text);
    // "<color=" + color + ">".
    static std::string ColorTag(std::string_view color);
};

}  // namespace corvalla::shell::services::localization
