#pragma once

#include <span>
#include <string_view>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// One vertex of a skeleton mesh. The position is in the space the caller of Draw chose; uv is
// relative to the named region's own rectangle: (0, 0) its top-left, (1, 1) its bottom-right.
struct SkeletonVertex {
    core::Vector2 position;
    core::Vector2 uv;
    core::Color color = core::Color::White();
};

// Where a skeleton sends its meshes: one call per visible slot, in draw order (back to front).
// The target maps the region name to a texture and rectangle and the region uv into it.
class ISkeletonDrawTarget {
public:
    virtual ~ISkeletonDrawTarget() = default;
    virtual void DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                               std::span<const int> indices) = 0;
};

}  // namespace corvalla::platform::skeleton
