#pragma once

#include <array>
#include <string_view>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// A visible slot's region in skeleton world space (y up, origin at the skeleton's root).
// Corners: bottom-left, bottom-right, top-right, top-left of the region image.
struct SkeletonQuad {
    int slot = 0;
    std::string_view region;  // points into the skeleton data
    std::array<core::Vector2, 4> corners;
    core::Color color = core::Color::White();
};

}  // namespace corvalla::platform::skeleton
