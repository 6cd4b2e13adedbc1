/*
 * Maps each font style to the path of its file and offers one ready-made set of paths.
 */
#pragma once

#include <string>

#include "platform/render/text/FontStyle.h"

namespace corvalla::platform::render::text {

// The font file of each style of one family.
struct FontFiles {
    std::string regular;
    std::string bold;
    std::string italic;
    std::string boldItalic;

    // DejaVu Sans from Debian's fonts-dejavu-core.
    static FontFiles DejaVuSans() {
        const std::string folder = "/usr/share/fonts/truetype/dejavu/";
        // The values fill the members in declaration order, so the order regular, bold, italic,
        // boldItalic must match the struct.
        return {folder + "DejaVuSans.ttf", folder + "DejaVuSans-Bold.ttf", folder + "DejaVuSans-Oblique.ttf",
                folder + "DejaVuSans-BoldOblique.ttf"};
    }

    const std::string& For(FontStyle style) const {
        switch (style) {
            case FontStyle::Bold:
                return bold;
            case FontStyle::Italic:
                return italic;
            case FontStyle::BoldItalic:
                return boldItalic;
            case FontStyle::Regular:
            // A value outside the enum gets the regular file too, so there is a string to refer to
            // in every case.
            default:
                return regular;
        }
    }
};

}  // namespace corvalla::platform::render::text
