/*
 * Maps region names to atlas rectangles and draws skeleton meshes from them through SDL. AddRegion
 * has to come before the first draw that uses the region, since DrawTriangles only looks the name
 * up. Each draw rebuilds one shared vertex buffer in SDL's vertex layout and submits it in a
 * single call.
 */
#include "platform/skeleton/SdlSkeletonDrawTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "platform/core/Errors.h"

namespace corvalla::platform::skeleton {

namespace {

Uint8 ToByte(float channel) {
    // Adding 0.5 rounds to the nearest byte instead of truncating: 0.5 becomes 128 and 1.0 stays
    // 255.
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

SdlSkeletonDrawTarget::SdlSkeletonDrawTarget(SDL_Renderer* renderer) : renderer_(renderer) {
    // DrawTriangles passes the address of DrawVertex::r as an SDL_Color, so a layout that drifts
    // from SDL_Vertex must fail the build. The checks sit in a member because DrawVertex is
    // private.
    static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
    static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
    static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
    static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));
    if (renderer_ == nullptr) {
        throw core::ArgumentNullError("renderer");
    }
}

void SdlSkeletonDrawTarget::AddRegion(std::string name, SDL_Texture* texture, AtlasRect rect) {
    if (texture == nullptr) {
        throw core::ArgumentNullError("texture");
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Adding a name again replaces its region. The size is at least 1 because DrawTriangles
    // divides by it, and it stays 0 above if the query fails.
    regions_.insert_or_assign(std::move(name), Region{texture, rect, static_cast<float>(std::max(width, 1)),
                                                      static_cast<float>(std::max(height, 1))});
}

void SdlSkeletonDrawTarget::DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                                          std::span<const int> indices) {
    const auto it = regions_.find(region);
    if (it == regions_.end()) {
        missing_.emplace(region);
        return;
    }
    const Region& r = it->second;
    drawVertices_.clear();
    for (const SkeletonVertex& v : vertices) {
        // Region uv becomes texture uv: with x 64, width 32 and a texture 256 wide, uv.x 0.5 gives
        // (64 + 16) / 256 = 0.3125.
        const float u =
            (static_cast<float>(r.rect.x) + v.uv.x * static_cast<float>(r.rect.width)) / r.textureWidth;
        const float w =
            (static_cast<float>(r.rect.y) + v.uv.y * static_cast<float>(r.rect.height)) / r.textureHeight;
        drawVertices_.push_back({v.position.x, v.position.y, ToByte(v.color.r), ToByte(v.color.g),
                                 ToByte(v.color.b), ToByte(v.color.a), u, w});
    }
    // front() below needs at least one vertex.
    if (drawVertices_.empty()) {
        return;
    }
    const DrawVertex& first = drawVertices_.front();
    constexpr int stride = static_cast<int>(sizeof(DrawVertex));
    SDL_RenderGeometryRaw(renderer_, r.texture, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.r), stride, &first.u, stride,
                          static_cast<int>(drawVertices_.size()), indices.data(),
                          static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
}

}  // namespace corvalla::platform::skeleton
