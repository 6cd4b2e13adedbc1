#pragma once

#include <array>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/SpriteDraw.h"
#include "platform/render/Vertex.h"

namespace corvalla::platform::render {

// The four corners of a placed sprite in render-target pixels, in the order bottom-left,
// bottom-right, top-right, top-left of the art (two triangles: 0 1 2 and 2 3 0).
namespace SpriteGeometry {
// Empty when the sprite is missing, degenerate, not finite or entirely outside the viewport.
std::optional<std::array<Vertex, 4>> BuildQuad(const SpriteDraw& draw, const Camera& camera);
// The world positions of the same corners, before the camera.
std::array<core::Vector2, 4> WorldCorners(const SpriteDraw& draw);
// Two triangles over a quad of four corners in cyclic order, starting at the corner nearest the
// target's top-left and going clockwise on screen. SDL's software renderer recognises an
// axis-aligned quad given this way and copies it as a rectangle, several times faster.
std::array<int, 6> QuadIndices(const std::array<Vertex, 4>& quad);
}  // namespace SpriteGeometry

}  // namespace corvalla::platform::render
