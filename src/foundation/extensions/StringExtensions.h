#pragma once

#include <string>
#include <string_view>

#include "foundation/extensions/Guid.h"
#include "platform/core/Vector.h"

namespace corvalla::foundation::extensions {

// Rich-text markup for the text renderer, and small text helpers. Game code builds its markup
// only through these.
struct StringExtensions {
    // "<color=#ff0000>" from "ff0000" (no leading '#').
    static std::string GetColorTagOpen(std::string_view hexColor);
    static std::string GetColorTagClose();
    // hexColor includes its leading '#': Colorize("x", "#ff0000") is "<color=#ff0000>x</color>".
    static std::string Colorize(std::string_view stringToColorize, std::string_view hexColor);
    // The colour as eight upper-case hex digits RRGGBBAA: "<color=#FF0000FF>x</color>".
    static std::string Colorize(std::string_view stringToColorize, platform::core::Color color);
    static std::string NonBreaking(std::string_view nonBreakingString);
    // "<size=1.5>text</size>"; the size in its shortest round-trip form with a '.' separator.
    static std::string Resize(std::string_view resizedString, float size);
    static std::string ResizeProportional(std::string_view resizedString, int percentage);
    static std::string VerticalOffset(std::string_view originalString, float verticalOffset);

    // On any failure guid becomes the all-zero Guid and the result is false.
    static bool TryParseGuid(std::string_view input, Guid& guid);
    // True for an absolute URI: a scheme, ':' and a non-empty remainder without blanks or control
    // characters; a remainder starting with "//" needs a host.
    static bool IsUrl(std::string_view url);

    // ASCII letters only; anything else is returned unchanged.
    static std::string FirstCharToLower(std::string_view input);
    static std::string FirstCharToUpper(std::string_view input);

    // The engine's colour-to-hex conversion: eight upper-case digits RRGGBBAA.
    static std::string ToHexRgba(platform::core::Color color);
};

}  // namespace corvalla::foundation::extensions
