#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/BlendMode.h"
#include "platform/render/IRenderBackend.h"
#include "platform/render/Image.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RectF.h"
#include "platform/render/RendererOptions.h"
#include "platform/render/Texture.h"
#include "platform/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace corvalla::platform::render {

// Counters of the frame being drawn (or the last one once it ended).
struct FrameStats {
    int drawCalls = 0;
};

// The drawing surface of the game, which every view draws into. It checks each call and keeps the
// frame's state; its backend carries the calls out: an SDL_Renderer for a window, SDL's software
// renderer writing into an off-screen surface for screenshots and tests that look at pixels (no
// display needed), or the null backend, which draws nothing, for headless runs that need no
// picture. Views cannot tell them apart.
//
// Every frame is drawn into an off-screen picture, so CaptureFrame and SaveScreenshot always
// see the last complete frame, even after it was presented.
//
// Coordinates of the drawing calls below are render-target pixels: origin at the top-left,
// y down, as SDL has them. World drawing goes through Camera and DrawList.
class Renderer {
public:
    static std::shared_ptr<Renderer> CreateHeadless(int width, int height, RendererOptions options = {});
    // The window stays owned by the caller and must outlive the renderer.
    static std::shared_ptr<Renderer> CreateForWindow(SDL_Window* window, RendererOptions options = {});
    // Accepts every call the others do, checked the same way, and draws nothing; a captured frame
    // is empty and a screenshot fails.
    static std::shared_ptr<Renderer> CreateNull(int width, int height);

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame (cleared to the clear colour) and ends it (presents it to the window).
    void BeginFrame();
    void EndFrame();
    bool InFrame() const { return inFrame_; }
    void SetClearColor(core::Color color) { clearColor_ = color; }
    core::Color ClearColor() const { return clearColor_; }
    // Size of the render target in pixels; follows the window size from frame to frame.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsHeadless() const { return backend_->IsOffscreen(); }
    // False for the null renderer.
    bool DrawsFrames() const { return drawsFrames_; }
    // SDL's mouse and touch positions are in window points; on a high-density display a point
    // covers several target pixels. Headless, the two are the same.
    core::Vector2 WindowToTarget(core::Vector2 windowPoint) const;
    const FrameStats& Stats() const { return stats_; }

    // Textures. The label names the texture in log lines.
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string label);
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                           std::string label);
    // A fully transparent texture whose regions are later filled by UpdateTexture.
    std::shared_ptr<Texture> CreateBlankTexture(int width, int height, std::string label);
    void UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels);
    // The texture's white silhouette (white wherever the art is, with its alpha) for flashes,
    // made on first use and kept with the texture; null where none can be made (the null
    // renderer). Allowed inside a frame.
    const Texture* Silhouette(const Texture& texture);
    // Whether the backend scales textures in software (SDL's software renderer), where drawing
    // a copy of the drawn size is much cheaper than scaling while drawing (ScaledSpriteCache).
    bool ScalesInSoftware() const { return backend_->ScalesInSoftware(); }
    // The region of the texture scaled to width x height pixels (flipped as asked) in a texture
    // of its own; null (and a log line where it failed) when the backend cannot make it. Allowed
    // inside a frame.
    std::shared_ptr<Texture> CreateScaledCopy(const Texture& texture, PixelRect region, int width, int height,
                                              bool flipX, bool flipY);

    // Drawing, only between BeginFrame and EndFrame (InvalidOperationError otherwise).
    void FillRect(const RectF& rect, core::Color color, BlendMode mode = BlendMode::Alpha);
    void DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination,
                     core::Color tint = core::Color::White(), BlendMode mode = BlendMode::Alpha);
    // Triangles with per-vertex colour; texture may be null for plain colour. Vertex positions
    // are render-target pixels, texture coordinates 0..1.
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode mode = BlendMode::Alpha);
    // Clip rectangles nest: each push intersects with the one below.
    void PushClipRect(PixelRect rect);
    void PopClipRect();

    // The last frame (or the current one so far, when called inside a frame).
    Image CaptureFrame();
    // Writes the last frame as PNG; false and a log line when that fails.
    bool SaveScreenshot(const std::string& path);

    // The SDL renderer behind the frames; null for the null renderer.
    SDL_Renderer* Native() const { return backend_->Native(); }

private:
    Renderer(std::unique_ptr<IRenderBackend> backend, bool drawsFrames);
    void RequireFrame(const char* operation) const;
    void ApplyClip();

    std::unique_ptr<IRenderBackend> backend_;
    bool drawsFrames_;
    core::Color clearColor_ = core::Color::Black();
    int width_ = 0;
    int height_ = 0;
    bool inFrame_ = false;
    std::vector<PixelRect> clipStack_;
    FrameStats stats_;
};

}  // namespace corvalla::platform::render
