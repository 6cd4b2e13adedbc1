#include "platform/render/Renderer.h"

#include <vector>

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

namespace {

SDL_Color ToSdlColor(core::Color color) {
    Rgba8 c = Rgba8::FromColor(color);
    return {c.r, c.g, c.b, c.a};
}

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

std::shared_ptr<Renderer> Renderer::CreateHeadless(int width, int height, RendererOptions options) {
    if (width < 1) {
        throw core::ArgumentOutOfRangeError("width", "A headless renderer needs at least one pixel");
    }
    if (height < 1) {
        throw core::ArgumentOutOfRangeError("height", "A headless renderer needs at least one pixel");
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw core::InvalidOperationError(SdlError("Renderer: cannot create the off-screen surface"));
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SDL_FreeSurface(surface);
        throw core::InvalidOperationError(SdlError("Renderer: cannot create the software renderer"));
    }
    return std::shared_ptr<Renderer>(new Renderer(renderer, surface, nullptr, options));
}

std::shared_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, RendererOptions options) {
    if (window == nullptr) {
        throw core::ArgumentNullError("window");
    }
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        RenderLog::Warning(SdlError("Renderer: no accelerated renderer, falling back to software"));
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw core::InvalidOperationError(SdlError("Renderer: cannot create a renderer for the window"));
    }
    return std::shared_ptr<Renderer>(new Renderer(renderer, nullptr, window, options));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window, RendererOptions options)
    : renderer_(renderer), surface_(surface), window_(window), options_(options) {
    if (surface_ != nullptr) {
        width_ = surface_->w;
        height_ = surface_->h;
    } else {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
}

Renderer::~Renderer() {
    lifetime_.reset();  // textures still held elsewhere become empty handles
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void Renderer::RequireFrame(const char* operation) const {
    if (!inFrame_) {
        throw core::InvalidOperationError(std::string("Renderer: ") + operation +
                                          " called outside BeginFrame/EndFrame");
    }
}

// A window's frames are drawn into a target texture of the window's size, kept after the frame
// so the last frame can be captured at any time.
void Renderer::UpdateFrameTarget() {
    if (surface_ != nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    int frameWidth = 0;
    int frameHeight = 0;
    if (frame_ != nullptr) {
        SDL_QueryTexture(frame_, nullptr, nullptr, &frameWidth, &frameHeight);
    }
    if (frame_ != nullptr && frameWidth == width_ && frameHeight == height_) {
        return;
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (SDL_RenderTargetSupported(renderer_) == SDL_TRUE) {
        frame_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    }
    if (frame_ == nullptr) {
        RenderLog::Warning(SdlError("Renderer: no frame target texture, screenshots read the back buffer"));
    }
}

void Renderer::BeginFrame() {
    if (inFrame_) {
        throw core::InvalidOperationError("Renderer: BeginFrame called twice without EndFrame");
    }
    UpdateFrameTarget();
    if (surface_ == nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
    }
    inFrame_ = true;
    stats_ = {};
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdlColor(clearColor_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::EndFrame() {
    if (!inFrame_) {
        throw core::InvalidOperationError("Renderer: EndFrame called without BeginFrame");
    }
    if (!clipStack_.empty()) {
        RenderLog::Warning("Renderer: a clip rectangle was pushed and never popped this frame");
        clipStack_.clear();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    inFrame_ = false;
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
        return;
    }
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

core::Vector2 Renderer::WindowToTarget(core::Vector2 windowPoint) const {
    if (window_ == nullptr) {
        return windowPoint;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int targetWidth = 0;
    int targetHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
    if (windowWidth <= 0 || windowHeight <= 0) {
        return windowPoint;
    }
    return {windowPoint.x * static_cast<float>(targetWidth) / static_cast<float>(windowWidth),
            windowPoint.y * static_cast<float>(targetHeight) / static_cast<float>(windowHeight)};
}

std::shared_ptr<Texture> Renderer::Wrap(SDL_Texture* texture, int width, int height, std::string label) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, options_.smoothTextures ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_shared<Texture>(texture, width, height, std::weak_ptr<const void>(lifetime_),
                                     std::move(label));
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface, std::string label) {
    if (surface == nullptr) {
        throw core::ArgumentNullError("surface");
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot create texture " + label));
        return nullptr;
    }
    return Wrap(texture, surface->w, surface->h, std::move(label));
}

std::shared_ptr<Texture> Renderer::CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                                 std::string label) {
    if (width < 1 || height < 1 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw core::ArgumentError("Renderer: pixel count does not match the texture size of " + label);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot wrap pixels of " + label));
        return nullptr;
    }
    auto texture = CreateTexture(surface, std::move(label));
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Renderer::CreateBlankTexture(int width, int height, std::string label) {
    if (width < 1 || height < 1) {
        throw core::ArgumentOutOfRangeError(width < 1 ? "width" : "height");
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot create texture " + label));
        return nullptr;
    }
    std::vector<Uint32> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    return Wrap(texture, width, height, std::move(label));
}

void Renderer::UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels) {
    if (pixels == nullptr) {
        throw core::ArgumentNullError("pixels");
    }
    if (texture.Native() == nullptr || region.IsEmpty()) {
        return;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot convert pixels for " + texture.Label()));
        return;
    }
    SDL_Rect rect{region.x, region.y, std::min(region.width, converted->w),
                  std::min(region.height, converted->h)};
    SDL_UpdateTexture(texture.Native(), &rect, converted->pixels, converted->pitch);
    SDL_FreeSurface(converted);
}

void Renderer::FillRect(const RectF& rect, core::Color color, BlendMode mode) {
    RequireFrame("FillRect");
    SDL_Color c = ToSdlColor(color);
    SDL_BlendMode blend = BlendModeExtensions::ToSdl(mode);
    if (mode == BlendMode::Multiply && c.a == 255) {
        blend = SDL_BLENDMODE_MOD;  // the same result when opaque, and much cheaper in software
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
    ++stats_.drawCalls;
}

void Renderer::DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination,
                           core::Color tint, BlendMode mode) {
    RequireFrame("DrawTexture");
    SDL_Texture* native = texture.Native();
    if (native == nullptr) {
        return;
    }
    SDL_Color c = ToSdlColor(tint);
    SDL_SetTextureColorMod(native, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native, c.a);
    SDL_SetTextureBlendMode(native, BlendModeExtensions::ToSdl(mode));
    SDL_Rect src{source.x, source.y, source.width, source.height};
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    SDL_RenderCopyF(renderer_, native, &src, &dst);
    ++stats_.drawCalls;
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices, BlendMode mode) {
    RequireFrame("DrawGeometry");
    if (vertices.empty()) {
        return;
    }
    SDL_Texture* native = texture != nullptr ? texture->Native() : nullptr;
    if (texture != nullptr && native == nullptr) {
        return;
    }
    if (native != nullptr) {
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, BlendModeExtensions::ToSdl(mode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, BlendModeExtensions::ToSdl(mode));
    }
    SDL_RenderGeometry(renderer_, native, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    ++stats_.drawCalls;
}

void Renderer::ApplyClip() {
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& top = clipStack_.back();
    SDL_Rect rect{top.x, top.y, top.width, top.height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Renderer::PushClipRect(PixelRect rect) {
    RequireFrame("PushClipRect");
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
    SDL_RenderFlush(renderer_);
    if (surface_ != nullptr) {
        return Image::FromSurface(surface_);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    int result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (result != 0) {
        RenderLog::Error(SdlError("Renderer: cannot read the frame"));
        return {};
    }
    return Image(width_, height_, std::move(pixels));
}

bool Renderer::SaveScreenshot(const std::string& path) {
    return CaptureFrame().SavePng(path);
}

}  // namespace corvalla::platform::render
