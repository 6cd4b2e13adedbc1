/*
 * Turns a placed sprite into four textured corners on the render target and picks the order in
 * which two triangles cover them. BuildQuad rejects what cannot be drawn, takes the corners from
 * WorldCorners, projects them through the camera and culls the result against the viewport.
 * QuadIndices then works on such a projected quad, so it sees y running down, while WorldCorners
 * works with y up.
 */
#include "platform/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Rgba8.h"

namespace corvalla::platform::render {

std::array<core::Vector2, 4> SpriteGeometry::WorldCorners(const SpriteDraw& draw) {
    const Sprite& sprite = *draw.sprite;
    core::Vector2 size = sprite.Size();
    // Edges are measured from the pivot: a 2 x 3 sprite with pivot (0.5, 0) spans x -1 to 1 and y
    // 0 to 3, so scaling and rotating leave the pivot in place.
    float left = -sprite.pivot.x * size.x;
    float bottom = -sprite.pivot.y * size.y;
    std::array<core::Vector2, 4> local{core::Vector2{left, bottom}, core::Vector2{left + size.x, bottom},
                                       core::Vector2{left + size.x, bottom + size.y},
                                       core::Vector2{left, bottom + size.y}};
    // A flip is a negative scale, so the corners keep the art's order while their winding on
    // screen reverses.
    float sx = draw.scale.x * (draw.flipX ? -1.0f : 1.0f);
    float sy = draw.scale.y * (draw.flipY ? -1.0f : 1.0f);
    float radians = draw.rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    for (core::Vector2& corner : local) {
        // Scale comes before rotation; at 90 degrees the scaled corner (1, 0) lands one unit above
        // the position.
        float x = corner.x * sx;
        float y = corner.y * sy;
        corner = {draw.position.x + x * c - y * s, draw.position.y + x * s + y * c};
    }
    return local;
}

std::array<int, 6> SpriteGeometry::QuadIndices(const std::array<Vertex, 4>& quad) {
    int start = 0;
    for (int i = 1; i < 4; ++i) {
        const core::Vector2& p = quad[static_cast<size_t>(i)].position;
        const core::Vector2& best = quad[static_cast<size_t>(start)].position;
        // With y down, the smallest x + y is nearest the top-left; a tie keeps the lower index.
        if (p.x + p.y < best.x + best.y) {
            start = i;
        }
    }
    const core::Vector2& from = quad[static_cast<size_t>(start)].position;
    const core::Vector2& next = quad[static_cast<size_t>((start + 1) % 4)].position;
    // The first side walked is the more horizontal one, which makes the order clockwise whether or
    // not the art is mirrored. For (0,10), (10,10), (10,0), (0,0) the start is 3, its next corner
    // 0 lies straight below, so step is 3 and the result is 3 2 1 1 0 3.
    int step = std::abs(next.x - from.x) >= std::abs(next.y - from.y) ? 1 : 3;  // 3 = one back
    auto corner = [&](int k) { return (start + k * step) % 4; };
    return {corner(0), corner(1), corner(2), corner(2), corner(3), corner(0)};
}

std::optional<std::array<Vertex, 4>> SpriteGeometry::BuildQuad(const SpriteDraw& draw, const Camera& camera) {
    // Must precede WorldCorners, which dereferences the sprite unchecked. The negated comparison
    // also rejects a NaN pixelsPerUnit.
    if (draw.sprite == nullptr || draw.sprite->region.IsEmpty() || !(draw.sprite->pixelsPerUnit > 0.0f)) {
        return std::nullopt;
    }
    if (draw.scale.x == 0.0f || draw.scale.y == 0.0f) {
        return std::nullopt;
    }
    std::array<core::Vector2, 4> corners = WorldCorners(draw);
    const UvRect& uv = draw.sprite->uv;
    // Same order as the corners; the bottom ones take v1 because v grows downwards in the image.
    const std::array<core::Vector2, 4> texCoords{core::Vector2{uv.u0, uv.v1}, core::Vector2{uv.u1, uv.v1},
                                                 core::Vector2{uv.u1, uv.v0}, core::Vector2{uv.u0, uv.v0}};
    const Rgba8 color = Rgba8::FromColor(draw.tint);
    std::array<Vertex, 4> quad{};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < 4; ++i) {
        core::Vector2 target = camera.WorldToTarget(corners[i]);
        if (!std::isfinite(target.x) || !std::isfinite(target.y)) {
            return std::nullopt;
        }
        quad[i] = Vertex{target, color, texCoords[i]};
        minX = std::min(minX, target.x);
        maxX = std::max(maxX, target.x);
        minY = std::min(minY, target.y);
        maxY = std::max(maxY, target.y);
    }
    PixelRect viewport = camera.Viewport();
    // The test uses the box around the quad, so a rotated sprite near a viewport corner may be
    // kept although none of it shows.
    RectF bounds{minX, minY, maxX - minX, maxY - minY};
    RectF view{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
               static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    if (!bounds.Overlaps(view)) {
        return std::nullopt;
    }
    return quad;
}

}  // namespace corvalla::platform::render
