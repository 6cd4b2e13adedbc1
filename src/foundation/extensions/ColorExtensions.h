#pragma once

#include "platform/core/Vector.h"

namespace corvalla::foundation::extensions {

struct ColorExtensions {
    // The colour with red, green and blue kept and alpha replaced.
    static constexpr platform::core::Color WithAlpha(platform::core::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

}  // namespace corvalla::foundation::extensions
