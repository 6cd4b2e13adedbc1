#pragma once

#include <span>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Vertex.h"
#include "platform/ui/AxisTransform.h"

namespace corvalla::platform::ui {

// Triangles of one image in one colour, built in canvas units and kept in render-target pixels.
// Axis-aligned quads are given in the corner order the software renderer copies as rectangles.
class ImageMesh {
public:
    void Begin(const AxisTransform& canvasToTarget, core::Color color);
    // A canvas rectangle (y up) showing the uv rectangle (v0 is the top edge).
    void AddQuad(const render::RectF& canvasRect, const render::UvRect& uv);
    // A convex polygon fanned from its first point; points are fractions of the rectangle
    // ((0, 0) bottom-left, (1, 1) top-right) and take the same fractions of the uv rectangle.
    void AddFan(const render::RectF& canvasRect, const render::UvRect& uv,
                std::span<const core::Vector2> points);
    void Draw(render::Renderer& renderer, const render::Texture* texture) const;

    const std::vector<render::Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    render::Vertex MakeVertex(const render::RectF& rect, const render::UvRect& uv,
                              core::Vector2 fraction) const;

    AxisTransform toTarget_;
    render::Rgba8 color_{255, 255, 255, 255};
    std::vector<render::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace corvalla::platform::ui
