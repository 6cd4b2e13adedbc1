#pragma once

#include "platform/render/IRenderBackend.h"
#include "platform/render/RendererOptions.h"

struct SDL_Texture;
struct SDL_Window;

namespace corvalla::platform::render {

// Draws with an SDL_Renderer: a window's (hardware where there is one), or SDL's software
// renderer writing into an off-screen surface for headless runs and tests (no display needed).
//
// Every frame is drawn into an off-screen picture, so CaptureFrame always sees the last complete
// frame, even after it was presented.
class SdlRenderBackend final : public IRenderBackend {
public:
    // Throw InvalidOperationError when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height, RendererOptions options);
    // The window stays owned by the caller and must outlive the backend.
    static std::unique_ptr<SdlRenderBackend> CreateForWindow(SDL_Window* window, RendererOptions options);

    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TargetSize Size() const override { return size_; }
    bool IsOffscreen() const override { return surface_ != nullptr; }
    core::Vector2 WindowToTarget(core::Vector2 windowPoint) const override;

    void BeginFrame(Rgba8 clear) override;
    void EndFrame() override;

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, std::string label) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                           std::string label) override;
    std::shared_ptr<Texture> CreateBlankTexture(int width, int height, std::string label) override;
    void UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels) override;
    std::shared_ptr<Texture> CreateSilhouette(const Texture& texture) override;
    bool ScalesInSoftware() const override { return software_; }
    std::shared_ptr<Texture> CreateScaledCopy(const Texture& texture, PixelRect region, int width, int height,
                                              bool flipX, bool flipY) override;

    bool FillRect(const RectF& rect, Rgba8 color, BlendMode mode) override;
    bool DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination, Rgba8 tint,
                     BlendMode mode) override;
    bool DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode mode) override;
    void SetClip(std::optional<PixelRect> rect) override;

    Image CaptureFrame() override;
    SDL_Renderer* Native() const override { return renderer_; }

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                     RendererOptions options);
    void UpdateFrameTarget();
    std::shared_ptr<Texture> Wrap(SDL_Texture* texture, int width, int height, std::string label);
    // Draws into a new target texture of that size (cleared to transparent) and restores the
    // frame's target and clip; null when the target cannot be made.
    template <class DrawInto>
    SDL_Texture* DrawIntoNewTarget(int width, int height, DrawInto draw);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned; off-screen only
    SDL_Window* window_;    // not owned; window only
    SDL_Texture* frame_ = nullptr;
    RendererOptions options_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    TargetSize size_;
    std::optional<PixelRect> clip_;
    bool software_ = false;  // as last set, restored after drawing into another target
};

}  // namespace corvalla::platform::render
