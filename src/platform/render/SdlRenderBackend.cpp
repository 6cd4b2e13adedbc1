/*
 * Drives an SDL_Renderer in one of two set-ups: a software renderer writing straight into an owned
 * surface, or a window's renderer drawing into a kept target texture that is copied to the window
 * when the frame ends. BeginFrame, the draw calls and EndFrame run in that order, and whether
 * surface_ is null picks the path at both ends. Textures made here pass through Wrap, which ties
 * them to lifetime_, so they learn when the renderer is gone. Silhouettes and scaled copies borrow
 * the render target for a moment, after which the earlier target and the clip remembered in clip_
 * are put back.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

// Vertices go to SDL as they are, read with SDL_Vertex's strides.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
// Positions and texture coordinates are passed as pointers to pairs of floats, so a Vector2 must
// be laid out like an SDL_FPoint.
static_assert(sizeof(core::Vector2) == sizeof(SDL_FPoint));
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// Equal sizes alone would not notice two fields changing places; the offsets pin each one.
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// SDL_GetError gives the text SDL recorded last, so build the message before other SDL calls can
// replace it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// Multiply weighs by the source alpha, so a half-transparent tint darkens only half as much.
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            // SDL computes dst * src + dst * (1 - alpha): black at alpha 128 keeps about half of
            // the destination, black at alpha 255 keeps none of it.
            return SDL_BLENDMODE_MUL;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
        // A value outside the enum blends like Alpha.
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

}  // namespace

// The surface is the software renderer's target, so both are handed to the backend together and
// the surface has to live longer than the renderer.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height,
                                                                    RendererOptions options) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw core::InvalidOperationError(SdlError("Renderer: cannot create the off-screen surface"));
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No backend exists yet to own the surface, so it is freed here before throwing.
        SDL_FreeSurface(surface);
        throw core::InvalidOperationError(SdlError("Renderer: cannot create the software renderer"));
    }
    // The constructor is private and std::make_unique cannot reach it, hence the plain new.
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface, nullptr, options));
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForWindow(SDL_Window* window,
                                                                    RendererOptions options) {
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        RenderLog::Warning(SdlError("Renderer: no accelerated renderer, falling back to software"));
        // The second try asks for neither vsync nor target textures, to demand as little as
        // possible. Whether a frame target can be had is found out later, in UpdateFrameTarget.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        throw core::InvalidOperationError(SdlError("Renderer: cannot create a renderer for the window"));
    }
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr, window, options));
}

// Takes over the renderer and, when there is one, the surface; the destructor releases both. The
// window is only borrowed.
SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window,
                                   RendererOptions options)
    : renderer_(renderer), surface_(surface), window_(window), options_(options) {
    if (surface_ != nullptr) {
        size_ = {surface_->w, surface_->h};
    } else {
        SDL_GetRendererOutputSize(renderer_, &size_.width, &size_.height);
    }
    // SDL is asked instead of options_, because CreateForWindow may have fallen back to software
    // although hardware was wanted. A failed query counts as not software.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderBackend::~SdlRenderBackend() {
    lifetime_.reset();  // textures still held elsewhere become empty handles
    // Destroying the renderer also frees its textures, frame_ among them, so frame_ needs no call
    // of its own. The surface goes last because the renderer draws into it.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

// A window's frames are drawn into a target texture of the window's size, kept after the frame
// so the last frame can be captured at any time.
void SdlRenderBackend::UpdateFrameTarget() {
    // Off-screen, the surface itself holds the picture and its size is fixed at construction.
    if (surface_ != nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // SDL refuses a texture with a zero side, so an output of 0 x 0 is treated as 1 x 1.
    size_ = {std::max(width, 1), std::max(height, 1)};
    int frameWidth = 0;
    int frameHeight = 0;
    if (frame_ != nullptr) {
        SDL_QueryTexture(frame_, nullptr, nullptr, &frameWidth, &frameHeight);
    }
    // The same target serves frame after frame while the size holds. When the output goes from
    // 800x600 to 1024x768, the old one is destroyed and a new one made below.
    if (frame_ != nullptr && frameWidth == size_.width && frameHeight == size_.height) {
        return;
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (SDL_RenderTargetSupported(renderer_) == SDL_TRUE) {
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size_.width,
                                   size_.height);
    }
    // Not fatal: with frame_ null, BeginFrame draws to the window directly, and the next frame
    // tries again to make the target.
    if (frame_ == nullptr) {
        RenderLog::Warning(SdlError("Renderer: no frame target texture, screenshots read the back buffer"));
    }
}

void SdlRenderBackend::BeginFrame(Rgba8 clear) {
    UpdateFrameTarget();
    if (surface_ == nullptr) {
        // A null frame_ selects the window's own back buffer.
        SDL_SetRenderTarget(renderer_, frame_);
    }
    // SDL keeps a clip until it is changed, so a leftover one would cut off the new frame's draws.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::EndFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (surface_ != nullptr) {
        // SDL queues draw calls; the flush makes them reach the surface, and there is no window to
        // present to.
        SDL_RenderFlush(renderer_);
        return;
    }
    if (frame_ != nullptr) {
        // The target goes back to the window first, since frame_ cannot be drawn onto itself.
        // Blending is off so that alpha left in the picture does not mix it with the back buffer.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// Window sizes are in screen units and the target's in pixels, which differ on high-DPI displays.
// With a window 800 wide and an output 1600 wide, x = 100 becomes 200.
core::Vector2 SdlRenderBackend::WindowToTarget(core::Vector2 windowPoint) const {
    if (window_ == nullptr) {
        return windowPoint;
    }
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    int targetWidth = 0;
    int targetHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
    // Guards the divisions below; the point comes back unscaled.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return windowPoint;
    }
    return {windowPoint.x * static_cast<float>(targetWidth) / static_cast<float>(windowWidth),
            windowPoint.y * static_cast<float>(targetHeight) / static_cast<float>(windowHeight)};
}

// Takes over a raw SDL texture. The Texture gets only a weak reference to lifetime_, so holding it
// does not keep the backend alive. Blend is the mode a texture rests in, and the copying methods
// below return to it.
std::shared_ptr<Texture> SdlRenderBackend::Wrap(SDL_Texture* texture, int width, int height,
                                                std::string label) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, options_.smoothTextures ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return std::make_shared<Texture>(texture, width, height, std::weak_ptr<const void>(lifetime_),
                                     std::move(label));
}

std::shared_ptr<Texture> SdlRenderBackend::CreateTexture(SDL_Surface* surface, std::string label) {
    // SDL copies the pixels, so the surface stays the caller's and may be freed straight after, as
    // the overload below does.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot create texture " + label));
        return nullptr;
    }
    return Wrap(texture, surface->w, surface->h, std::move(label));
}

std::shared_ptr<Texture> SdlRenderBackend::CreateTexture(int width, int height, std::span<const Rgba8> pixels,
                                                         std::string label) {
    // The surface borrows the span's memory and reads rows of width * 4 bytes, so the span must
    // hold width * height pixels. The const_cast is needed for SDL's signature; the pixels are
    // only read.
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

std::shared_ptr<Texture> SdlRenderBackend::CreateBlankTexture(int width, int height, std::string label) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot create texture " + label));
        return nullptr;
    }
    // SDL leaves a new texture's contents undefined, so zeros, fully transparent, are uploaded at
    // once. The factors are widened before multiplying so that the product is not computed in int.
    std::vector<Uint32> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    return Wrap(texture, width, height, std::move(label));
}

void SdlRenderBackend::UpdateTexture(Texture& texture, PixelRect region, SDL_Surface* pixels) {
    if (texture.Native() == nullptr || region.IsEmpty()) {
        return;
    }
    // SDL_UpdateTexture copies bytes without converting them, so the pixels are first brought to
    // the format CreateBlankTexture uses.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot convert pixels for " + texture.Label()));
        return;
    }
    // Limited to what the surface holds, so nothing is read past its end: a 64x64 region with a
    // 32x40 surface updates 32x40 pixels and leaves the rest as it was.
    SDL_Rect rect{region.x, region.y, std::min(region.width, converted->w),
                  std::min(region.height, converted->h)};
    SDL_UpdateTexture(texture.Native(), &rect, converted->pixels, converted->pitch);
    SDL_FreeSurface(converted);
}

// Runs draw with the new texture as target and passes the texture to the caller, who must destroy
// or wrap it. When the switch of target fails or draw returns false, the texture is destroyed and
// null returned; the earlier target is set again in both cases.
template <class DrawInto>
SDL_Texture* SdlRenderBackend::DrawIntoNewTarget(int width, int height, DrawInto draw) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        return nullptr;
    }
    // May be frame_ in the middle of a frame or null for the window, so it is remembered and not
    // assumed.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    bool drawn = SDL_SetRenderTarget(renderer_, target) == 0;
    if (drawn) {
        // A new target's contents are undefined; without this clear they would show wherever draw
        // leaves pixels alone.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        drawn = draw();
    }
    // Drawing into another target mid-frame loses SDL's clip, so it is set again.
    SDL_SetRenderTarget(renderer_, previous);
    SetClip(clip_);
    if (!drawn) {
        SDL_DestroyTexture(target);
        return nullptr;
    }
    return target;
}

// The art is copied as it is into a target texture of its size and read back; its colour is then
// made white.
std::shared_ptr<Texture> SdlRenderBackend::CreateSilhouette(const Texture& texture) {
    SDL_Texture* native = texture.Native();
    if (native == nullptr) {
        return nullptr;
    }
    const int width = texture.Width();
    const int height = texture.Height();
    std::vector<Rgba8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_Texture* scratch = DrawIntoNewTarget(width, height, [&] {
        // Tint and blend mode stay on a texture between draws, so the last DrawTexture's tint
        // would otherwise end up in the copy.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, native, nullptr, nullptr);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        // Has to happen inside the callback, while the scratch texture is still the target being
        // read.
        return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) ==
               0;
    });
    if (scratch == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot make the silhouette of " + texture.Label()));
        return nullptr;
    }
    SDL_DestroyTexture(scratch);
    // Alpha keeps the shape. Tints multiply the colour, so white art takes on exactly the tint it
    // is later drawn with.
    for (Rgba8& pixel : pixels) {
        pixel = {255, 255, 255, pixel.a};
    }
    return CreateTexture(width, height, pixels, texture.Label() + " (silhouette)");
}

std::shared_ptr<Texture> SdlRenderBackend::CreateScaledCopy(const Texture& texture, PixelRect region,
                                                            int width, int height, bool flipX, bool flipY) {
    SDL_Texture* native = texture.Native();
    if (native == nullptr) {
        return nullptr;
    }
    SDL_Texture* copy = DrawIntoNewTarget(width, height, [&] {
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        // Blending onto the transparent target would weigh the colour by alpha now and again when
        // the copy is drawn: white at alpha 128 would be stored as mid grey and get dark edges.
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        const SDL_Rect source{region.x, region.y, region.width, region.height};
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // The null destination fills the whole target, and that is what scales: a 32x32 region
        // drawn to a 48x48 target grows by half. The angle is zero, so this variant is used for
        // its flips alone.
        const int result = SDL_RenderCopyEx(renderer_, native, &source, nullptr, 0.0, nullptr,
                                            static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        return result == 0;
    });
    if (copy == nullptr) {
        RenderLog::Error(SdlError("Renderer: cannot scale " + texture.Label()));
        return nullptr;
    }
    return Wrap(copy, width, height, texture.Label() + " (scaled)");
}

bool SdlRenderBackend::FillRect(const RectF& rect, Rgba8 color, BlendMode mode) {
    SDL_BlendMode blend = ToSdl(mode);
    // At alpha 255 the dst * (1 - alpha) part of MUL is zero, leaving dst * src, which is MOD.
    if (mode == BlendMode::Multiply && color.a == 255) {
        blend = SDL_BLENDMODE_MOD;  // the same result when opaque, and much cheaper in software
    }
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
    return true;
}

// False means the texture has no native handle any more and nothing was drawn.
bool SdlRenderBackend::DrawTexture(const Texture& texture, const PixelRect& source, const RectF& destination,
                                   Rgba8 tint, BlendMode mode) {
    SDL_Texture* native = texture.Native();
    if (native == nullptr) {
        return false;
    }
    // These settings live on the texture and are shared by whoever draws it, so each draw sets all
    // three afresh.
    SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(native, tint.a);
    SDL_SetTextureBlendMode(native, ToSdl(mode));
    SDL_Rect src{source.x, source.y, source.width, source.height};
    SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    SDL_RenderCopyF(renderer_, native, &src, &dst);
    return true;
}

// Draws triangles, textured or in plain vertex colours. There must be at least one vertex, as the
// first one's address is the base for reading the others.
bool SdlRenderBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices, BlendMode mode) {
    SDL_Texture* native = texture != nullptr ? texture->Native() : nullptr;
    // A null texture asks for plain colours, but a texture whose handle is gone must not be
    // mistaken for that.
    if (texture != nullptr && native == nullptr) {
        return false;
    }
    if (native != nullptr) {
        // The tint is in the vertex colours here, so the texture's own is neutralised.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, ToSdl(mode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(mode));
    }
    // What SDL_RenderGeometry does with an SDL_Vertex array, on our vertices of the same layout.
    const Vertex& first = vertices.front();
    constexpr int stride = static_cast<int>(sizeof(Vertex));
    // Without indices, SDL takes the vertices three by three: a quad needs 6 vertices, or 4
    // vertices with 6 indices.
    SDL_RenderGeometryRaw(renderer_, native, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                          static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                          static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
    return true;
}

void SdlRenderBackend::SetClip(std::optional<PixelRect> rect) {
    // Remembered so that DrawIntoNewTarget can set it again after its change of target.
    clip_ = rect;
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect clip{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(renderer_, &clip);
}

Image SdlRenderBackend::CaptureFrame() {
    // Draws still queued would otherwise be missing from the picture.
    SDL_RenderFlush(renderer_);
    if (surface_ != nullptr) {
        return Image::FromSurface(surface_);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // After EndFrame the target is the window, whose back buffer is not dependable once presented,
    // so the kept picture is read instead. The earlier target is restored below, which lets a
    // capture fall in the middle of a frame.
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height));
    int result =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size_.width * 4);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (result != 0) {
        RenderLog::Error(SdlError("Renderer: cannot read the frame"));
        // A failed read gives a default-constructed Image, not an exception.
        return {};
    }
    return Image(size_.width, size_.height, std::move(pixels));
}

}  // namespace corvalla::platform::render
