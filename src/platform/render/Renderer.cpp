/*
 * Validates drawing calls, tracks the state of the current frame and forwards the work to the
 * backend chosen by the factory function. BeginFrame opens a frame and resets its counters and
 * clip stack, the drawing and clip calls require that open frame, and EndFrame closes it. Colours
 * are converted to 8-bit channels on the way to the backend for clears, fills and texture draws.
 * Texture creation and capture do not require an open frame.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Errors.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/RenderLog.h"
#include "platform/render/SdlRenderBackend.h"

namespace corvalla::platform::render {

namespace {

// Width is tested first, so a 0 x 0 request reports width. Window renderers skip this check
// because their size comes from the backend.
void RequireTargetSize(int width, int height) {
    if (width < 1) {
        throw core::ArgumentOutOfRangeError("width", "A headless renderer needs at least one pixel");
    }
    if (height < 1) {
        throw core::ArgumentOutOfRangeError("height", "A headless renderer needs at least one pixel");
    }
}

}  // namespace

std::shared_ptr<Renderer> Renderer::CreateHeadless(int width, int height, RendererOptions options) {
    RequireTargetSize(width, height);
    // The constructor is private, so std::make_shared could not call it; the other factories use
    // new for the same reason.
    return std::shared_ptr<Renderer>(
        new Renderer(SdlRenderBackend::CreateOffscreen(width, height, options), true));
}

std::shared_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, RendererOptions options) {
    if (window == nullptr) {
        throw core::ArgumentNullError("window");
    }
    return std::shared_ptr<Renderer>(new Renderer(SdlRenderBackend::CreateForWindow(window, options), true));
}

std::shared_ptr<Renderer> Renderer::CreateNull(int width, int height) {
    RequireTargetSize(width, height);
    return std::shared_ptr<Renderer>(
        new Renderer(std::make_unique<NullRenderBackend>(TargetSize{width, height}), false));
}

Renderer::Renderer(std::unique_ptr<IRenderBackend> backend, bool drawsFrames)
    : backend_(std::move(backend)), drawsFrames_(drawsFrames) {
    // Reads through the member because the backend parameter has already been moved from. This
    // gives Width and Height real values before the first frame.
    const TargetSize size = backend_->Size();
    width_ = size.width;
    height_ = size.height;
}

Renderer::~Renderer() = default;

void Renderer::RequireFrame(const char* operation) const {
    if (!inFrame_) {
        throw core::InvalidOperationError(std::string("Renderer: ") + operation +
                                          " called outside BeginFrame/EndFrame");
    }
}

void Renderer::BeginFrame() {
    if (inFrame_) {
        throw core::InvalidOperationError("Renderer: BeginFrame called twice without EndFrame");
    }
    // Runs before any state changes, so if the backend throws, the renderer is still outside a
    // frame. The size is read afterwards to pick up a window resized since the last frame.
    backend_->BeginFrame(Rgba8::FromColor(clearColor_));
    const TargetSize size = backend_->Size();
    width_ = size.width;
    height_ = size.height;
    inFrame_ = true;
    stats_ = {};
    clipStack_.clear();
}

void Renderer::EndFrame() {
    if (!inFrame_) {
        throw core::InvalidOperationError("Renderer: EndFrame called without BeginFrame");
    }
    // An unbalanced push is only logged, whereas an unbalanced pop throws.
    if (!clipStack_.empty()) {
        RenderLog::Warning("Renderer: a clip rectangle was pushed and never popped this frame");
        clipStack_.clear();
    }
    // Cleared before the backend call, so an exception while presenting does not leave the
    // renderer stuck inside a frame.
    inFrame_ = false;
    backend_->EndFrame();
}

core::Vector2 Renderer::WindowToTarget(core::Vector2 windowPoint) const {
    return backend_->WindowToTarget(windowPoint);
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface, std::string label) {
    if (surface == nullptr) {
        throw core::ArgumentNullError("surface");
    }
    return backend_->CreateTexture(surface, std::move(label));
}

std::shared_ptr<Texture> Renderer::CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                                 std::string label) {
    // The sizes are checked before the casts, so a negative value never becomes a huge size_t.
    // Casting before multiplying avoids int overflow: 65536 x 65536 does not fit a 32-bit int.
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw core::ArgumentError("Renderer: pixel count does not match the texture size of " + label);
    }
    return backend_->CreateTexture(width, height, pixels, std::move(label));
}

std::shared_ptr<Texture> Renderer::CreateBlankTexture(int width, int height, std::string label) {
    if (width < 1 || height < 1) {
        throw core::ArgumentOutOfRangeError(width < 1 ? "width" : "height");
    }
    return backend_->CreateBlankTexture(width, height, std::move(label));
}

void Renderer::UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels) {
    if (pixels == nullptr) {
        throw core::ArgumentNullError("pixels");
    }
    backend_->UpdateTexture(texture, region, pixels);
}

const Texture* Renderer::Silhouette(const Texture& texture) {
    // The flag is set before the attempt, so a null result or an exception is remembered and not
    // retried on each flash. The texture owns the result, so the returned pointer must not outlive
    // it.
    if (!texture.silhouetteMade_) {
        texture.silhouetteMade_ = true;
        texture.silhouette_ = backend_->CreateSilhouette(texture);
    }
    return texture.silhouette_.get();
}

std::shared_ptr<Texture> Renderer::CreateScaledCopy(const Texture& texture, PixelRect region, int width,
                                                    int height, bool flipX, bool flipY) {
    if (width < 1 || height < 1) {
        throw core::ArgumentOutOfRangeError(width < 1 ? "width" : "height");
    }
    if (region.IsEmpty()) {
        throw core::ArgumentOutOfRangeError("region", "A scaled copy needs a region of at least one pixel");
    }
    return backend_->CreateScaledCopy(texture, region, width, height, flipX, flipY);
}

void Renderer::FillRect(const RectF& rect, core::Color color, BlendMode mode) {
    RequireFrame("FillRect");
    // Stats count only the draws for which the backend returns true, so a call that yields false
    // leaves drawCalls unchanged.
    if (backend_->FillRect(rect, Rgba8::FromColor(color), mode)) {
        ++stats_.drawCalls;
    }
}

void Renderer::DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination,
                           core::Color tint, BlendMode mode) {
    RequireFrame("DrawTexture");
    if (backend_->DrawTexture(texture, source, destination, Rgba8::FromColor(tint), mode)) {
        ++stats_.drawCalls;
    }
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices, BlendMode mode) {
    RequireFrame("DrawGeometry");
    // Tested after RequireFrame, so even an empty batch outside a frame is reported as misuse.
    if (vertices.empty()) {
        return;
    }
    if (backend_->DrawGeometry(texture, vertices, indices, mode)) {
        ++stats_.drawCalls;
    }
}

// Only the top entry matters, since PushClipRect has already cut it to the ones below; an empty
// stack lifts the clip.
void Renderer::ApplyClip() {
    if (clipStack_.empty()) {
        backend_->SetClip(std::nullopt);
    } else {
        backend_->SetClip(clipStack_.back());
    }
}

void Renderer::PushClipRect(PixelRect rect) {
    RequireFrame("PushClipRect");
    // On an 800 x 600 target, pushing {700, 500, 200, 200} stores {700, 500, 100, 100}; pushing
    // {0, 0, 750, 550} on top stores {700, 500, 50, 50}. Rectangles that do not meet store a
    // zero-sized entry, which still needs its own pop.
    PixelRect clipped = clipStack_.empty() ? PixelRect::Intersect(rect, {0, 0, width_, height_})
                                           : PixelRect::Intersect(rect, clipStack_.back());
    clipStack_.push_back(clipped);
    ApplyClip();
}

void Renderer::PopClipRect() {
    RequireFrame("PopClipRect");
    if (clipStack_.empty()) {
        throw core::InvalidOperationError("Renderer: PopClipRect without a matching PushClipRect");
    }
    clipStack_.pop_back();
    ApplyClip();
}

Image Renderer::CaptureFrame() {
    return backend_->CaptureFrame();
}

bool Renderer::SaveScreenshot(const std::string& path) {
    // Tested up front so the log names the real reason, rather than leaving SavePng to deal with
    // an empty image.
    if (!drawsFrames_) {
        RenderLog::Error("Renderer: the null renderer draws no frame to write to " + path);
        return false;
    }
    return CaptureFrame().SavePng(path);
}

}  // namespace corvalla::platform::render
