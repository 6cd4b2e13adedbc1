/*
 * Turns image rectangles and convex polygons into coloured, textured triangles. Begin stores the
 * mapping and colour and empties both buffers; AddQuad and AddFan then append vertices, which
 * MakeVertex builds, and the indices that join them; Draw submits the result with one texture.
 * Begin has to come first, because a vertex keeps the mapping and colour that were set when it was
 * added.
 */
#include "platform/ui/ImageMesh.h"

#include <array>

#include "platform/render/Rgba8.h"
#include "platform/render/SpriteGeometry.h"

namespace corvalla::platform::ui {

void ImageMesh::Begin(const AxisTransform& canvasToTarget, core::Color color) {
    toTarget_ = canvasToTarget;
    color_ = render::Rgba8::FromColor(color);
    vertices_.clear();
    indices_.clear();
}

render::Vertex ImageMesh::MakeVertex(const render::RectF& rect, const render::UvRect& uv,
                                     core::Vector2 fraction) const {
    core::Vector2 canvas{rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
    core::Vector2 target = toTarget_.Apply(canvas);
    float u = uv.u0 + (uv.u1 - uv.u0) * fraction.x;
    // Fractions grow upwards but v0 is the top edge, so v runs from v1 down to v0: with v0 = 0.2
    // and v1 = 0.6, a fraction of 0.25 gives 0.5.
    float v = uv.v1 + (uv.v0 - uv.v1) * fraction.y;
    return render::Vertex{target, color_, {u, v}};
}

void ImageMesh::AddQuad(const render::RectF& canvasRect, const render::UvRect& uv) {
    // The negated comparisons also reject a NaN size, which a plain <= 0 test would let through.
    if (!(canvasRect.width > 0.0f) || !(canvasRect.height > 0.0f)) {
        return;
    }
    std::array<render::Vertex, 4> quad{MakeVertex(canvasRect, uv, {0, 0}), MakeVertex(canvasRect, uv, {1, 0}),
                                       MakeVertex(canvasRect, uv, {1, 1}),
                                       MakeVertex(canvasRect, uv, {0, 1})};
    int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    // These indices count from the quad's own first corner, so they are shifted past the vertices
    // already stored.
    for (int index : render::SpriteGeometry::QuadIndices(quad)) {
        indices_.push_back(first + index);
    }
}

void ImageMesh::AddFan(const render::RectF& canvasRect, const render::UvRect& uv,
                       std::span<const core::Vector2> points) {
    if (points.size() < 3 || !(canvasRect.width > 0.0f) || !(canvasRect.height > 0.0f)) {
        return;
    }
    int first = static_cast<int>(vertices_.size());
    for (core::Vector2 point : points) {
        vertices_.push_back(MakeVertex(canvasRect, uv, point));
    }
    // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), each shifted by first.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(first);
        indices_.push_back(first + i);
        indices_.push_back(first + i + 1);
    }
}

void ImageMesh::Draw(render::Renderer& renderer, const render::Texture* texture) const {
    if (!indices_.empty() && color_.a > 0) {
        renderer.DrawGeometry(texture, vertices_, indices_);
    }
}

}  // namespace corvalla::platform::ui
