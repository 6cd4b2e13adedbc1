#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/BlendMode.h"
#include "platform/render/SortKey.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldDrawRecord.h"

namespace corvalla::platform::render {

struct MeshVertex {
    core::Vector2 position;  // world units
    core::Vector2 uv;        // texture coordinates 0..1, v = 0 at the image's top
    core::Color color = core::Color::White();
};

// A textured triangle mesh in world space (skeleton attachments, deformed art).
struct MeshDraw {
    std::shared_ptr<Texture> texture;  // null draws plain vertex colour
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle; empty: the vertices three by three
    BlendMode blend = BlendMode::Alpha;
    SortKey key;
    // Draws the white silhouette of the texture instead of its art, tinted by the vertex colours
    // (a flash); nothing is drawn where the renderer has no silhouette (the null renderer).
    bool silhouette = false;
    // Names the mesh in the frame's record; an unlabelled mesh is drawn but not recorded.
    std::optional<DrawLabel> label;
};

}  // namespace corvalla::platform::render
