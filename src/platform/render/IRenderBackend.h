#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Vector.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Image.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RectF.h"
#include "platform/render/Rgba8.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace corvalla::platform::render {

// Size of a render target in pixels.
struct TargetSize {
    int width = 0;
    int height = 0;
};

// What carries out a Renderer's calls: SDL drawing into a window or an off-screen surface, or
// nothing at all. Renderer checks every call first (frame open, arguments, clip nesting) and
// keeps the frame's state, so a backend only does the work and never sees a misuse.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // The target's size now; a window's follows the window from frame to frame.
    virtual TargetSize Size() const = 0;
    virtual bool IsOffscreen() const = 0;
    virtual core::Vector2 WindowToTarget(core::Vector2 windowPoint) const = 0;

    // Opens the frame cleared to the colour, with no clip; closes (and presents) it.
    virtual void BeginFrame(Rgba8 clear) = 0;
    virtual void EndFrame() = 0;

    // Null (and a log line) when the texture cannot be made. Arguments are checked already.
    virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string label) = 0;
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                                   std::string label) = 0;
    virtual std::shared_ptr<Texture> CreateBlankTexture(int width, int height, std::string label) = 0;
    virtual void UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels) = 0;
    // A texture of the same size, white wherever the art is, with the art's alpha; null (and a
    // log line where it failed) when the backend cannot make one. May be called inside a frame.
    virtual std::shared_ptr<Texture> CreateSilhouette(const Texture& texture) = 0;
    // Whether textures are scaled in software while drawing.
    virtual bool ScalesInSoftware() const = 0;
    // The region scaled to width x height (flipped as asked); null when it cannot be made.
    virtual std::shared_ptr<Texture> CreateScaledCopy(const Texture& texture, PixelRect region, int width,
                                                      int height, bool flipX, bool flipY) = 0;

    // Each returns whether it drew (a texture of a renderer that is gone draws nothing).
    virtual bool FillRect(const RectF& rect, Rgba8 color, BlendMode mode) = 0;
    virtual bool DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination,
                             Rgba8 tint, BlendMode mode) = 0;
    virtual bool DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, BlendMode mode) = 0;
    // Empty: no clip.
    virtual void SetClip(std::optional<PixelRect> rect) = 0;

    // The last frame; an empty image when there is none or it cannot be read.
    virtual Image CaptureFrame() = 0;
    // The SDL renderer behind the frames; null when nothing is drawn.
    virtual SDL_Renderer* Native() const = 0;
};

}  // namespace corvalla::platform::render
