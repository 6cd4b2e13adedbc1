#pragma once

// Header-only on purpose: the skeleton library itself does not link SDL; whoever includes this
// file (the render layer) does.

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/skeleton/ISkeletonDrawTarget.h"

namespace corvalla::platform::skeleton {

// Draws skeleton meshes with SDL_RenderGeometry. Each region is a rectangle of an atlas texture
// (in texels); the textures stay owned by the caller and must outlive this target. Positions
// passed to Draw are render coordinates (pixels, y down). A region that was never added is
// skipped and remembered in MissingRegions(), so the caller can log it once.
class SdlSkeletonDrawTarget final : public ISkeletonDrawTarget {
public:
    explicit SdlSkeletonDrawTarget(SDL_Renderer* renderer) : renderer_(renderer) {
        if (renderer_ == nullptr) {
            throw core::ArgumentNullError("renderer");
        }
    }

    void AddRegion(std::string name, SDL_Texture* texture, SDL_Rect rect) {
        if (texture == nullptr) {
            throw core::ArgumentNullError("texture");
        }
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        regions_.insert_or_assign(std::move(name),
                                  Region{texture, rect, static_cast<float>(std::max(width, 1)),
                                         static_cast<float>(std::max(height, 1))});
    }

    const std::set<std::string, std::less<>>& MissingRegions() const { return missing_; }

    void DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                       std::span<const int> indices) override {
        const auto it = regions_.find(region);
        if (it == regions_.end()) {
            missing_.emplace(region);
            return;
        }
        const Region& r = it->second;
        sdlVertices_.clear();
        for (const SkeletonVertex& v : vertices) {
            const float u =
                (static_cast<float>(r.rect.x) + v.uv.x * static_cast<float>(r.rect.w)) / r.textureWidth;
            const float w =
                (static_cast<float>(r.rect.y) + v.uv.y * static_cast<float>(r.rect.h)) / r.textureHeight;
            sdlVertices_.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {u, w}});
        }
        SDL_RenderGeometry(renderer_, r.texture, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }

private:
    struct Region {
        SDL_Texture* texture;
        SDL_Rect rect;
        float textureWidth;
        float textureHeight;
    };

    static Uint8 ToByte(float channel) {
        return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    static SDL_Color ToSdl(core::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

    SDL_Renderer* renderer_;
    std::map<std::string, Region, std::less<>> regions_;
    std::set<std::string, std::less<>> missing_;
    std::vector<SDL_Vertex> sdlVertices_;
};

}  // namespace corvalla::platform::skeleton
