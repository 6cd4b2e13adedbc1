/*
 * Holds a font style as two bits, bold 1 and italic 2, so both together give 3, BoldItalic.
 */
#pragma once

namespace corvalla::platform::render::text {

enum class FontStyle : int {
    Regular = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3,
};

namespace FontStyleExtensions {
constexpr FontStyle From(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
}  // namespace FontStyleExtensions

}  // namespace corvalla::platform::render::text
