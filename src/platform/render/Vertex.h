#pragma once

#include "platform/core/Vector.h"
#include "platform/render/Rgba8.h"

namespace corvalla::platform::render {

// One corner of a triangle drawn with Renderer::DrawGeometry: a position in render-target pixels
// (origin top-left, y down), a colour that multiplies the texture, and texture coordinates 0..1.
struct Vertex {
    core::Vector2 position;
    Rgba8 color;
    core::Vector2 uv;

    constexpr bool operator==(const Vertex&) const = default;
};

}  // namespace corvalla::platform::render
