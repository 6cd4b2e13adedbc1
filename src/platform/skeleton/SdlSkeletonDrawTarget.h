#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/skeleton/ISkeletonDrawTarget.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace corvalla::platform::skeleton {

// Draws skeleton meshes with SDL_RenderGeometry. Each region is a rectangle of an atlas texture
// (in texels); the textures stay owned by the caller and must outlive this target. Positions
// passed to Draw are render coordinates (pixels, y down). A region that was never added is
// skipped and remembered in MissingRegions(), so the caller can log it once.
class SdlSkeletonDrawTarget final : public ISkeletonDrawTarget {
public:
    // A rectangle of texels; x and y name its top-left corner.
    struct AtlasRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit SdlSkeletonDrawTarget(SDL_Renderer* renderer);

    void AddRegion(std::string name, SDL_Texture* texture, AtlasRect rect);
    const std::set<std::string, std::less<>>& MissingRegions() const { return missing_; }

    void DrawTriangles(std::string_view region, std::span<const SkeletonVertex> vertices,
                       std::span<const int> indices) override;

private:
    struct Region {
        SDL_Texture* texture;
        AtlasRect rect;
        float textureWidth;
        float textureHeight;
    };
    // Laid out as SDL_Vertex, which the .cpp checks.
    struct DrawVertex {
        float x, y;
        unsigned char r, g, b, a;
        float u, v;
    };

    SDL_Renderer* renderer_;
    std::map<std::string, Region, std::less<>> regions_;
    std::set<std::string, std::less<>> missing_;
    std::vector<DrawVertex> drawVertices_;
};

}  // namespace corvalla::platform::skeleton
