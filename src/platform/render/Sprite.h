#pragma once

#include <memory>
#include <string>

#include "platform/core/Vector.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Texture.h"

namespace corvalla::platform::render {

// Texture coordinates (0..1) of a sprite's region; v0 is the top edge.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

// Insets of a nine-slice sprite in pixels (kept for the UI's sliced images).
struct SpriteBorder {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// A named region of a texture with its pivot and scale.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    PixelRect region;  // in the image, from its top-left
    UvRect uv;
    // Normalised within the region: (0, 0) bottom-left, (1, 1) top-right.
    core::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;

    // World size in units: region pixels divided by pixels-per-unit.
    core::Vector2 Size() const {
        return {static_cast<float>(region.width) / pixelsPerUnit,
                static_cast<float>(region.height) / pixelsPerUnit};
    }
    // Width over height of the region; 1 for an empty region.
    float Aspect() const {
        return region.height > 0 ? static_cast<float>(region.width) / static_cast<float>(region.height)
                                 : 1.0f;
    }
};

}  // namespace corvalla::platform::render
