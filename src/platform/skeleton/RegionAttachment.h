#pragma once

#include <array>
#include <string>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// A textured rectangle placed on a slot's bone. The region names an image in an atlas; the
// rectangle is width x height world units, centred on (x, y) in the bone's space, rotated
// (degrees) and scaled there. The colour tints the slot's colour.
struct RegionAttachment {
    std::string region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 1.0f;
    float height = 1.0f;
    core::Color color = core::Color::White();

    // Corners in bone space: bottom-left, bottom-right, top-right, top-left of the image.
    std::array<core::Vector2, 4> LocalCorners() const;
};

}  // namespace corvalla::platform::skeleton
