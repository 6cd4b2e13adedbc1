/*
 * Moves pictures between SDL surfaces, a plain vector of pixels and PNG files. The vector is
 * packed row after row with no padding, and both the surface copy and the PNG writer rely on that
 * layout. Conversion and saving log their failures and return an empty image or false, while wrong
 * arguments to the constructor or PixelAt throw.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Errors.h"
#include "platform/render/RenderLog.h"

namespace corvalla::platform::render {

Image::Image(int width, int height, std::vector<Rgba8> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // The signs are tested first because a negative size wraps when cast to size_t: -1 x -1 would
    // multiply to 1 and match a single pixel.
    if (width < 0 || height < 0 ||
        pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw core::ArgumentError("Image: pixel count does not match " + std::to_string(width) + " x " +
                                  std::to_string(height));
    }
}

Image Image::FromSurface(const SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    // Makes a new surface with bytes in R, G, B, A order on any platform. It belongs to this
    // function and must be freed below.
    SDL_Surface* converted =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        RenderLog::Error(std::string("Image: cannot convert surface: ") + SDL_GetError());
        return {};
    }
    std::vector<Rgba8> pixels(static_cast<size_t>(converted->w) * static_cast<size_t>(converted->h));
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row) {
        // Rows are copied one at a time, since a surface's pitch may be larger than its width in
        // bytes.
        const auto* source = static_cast<const Uint8*>(converted->pixels) + row * converted->pitch;
        SDL_memcpy(&pixels[static_cast<size_t>(row) * static_cast<size_t>(converted->w)], source,
                   static_cast<size_t>(converted->w) * sizeof(Rgba8));
    }
    SDL_UnlockSurface(converted);
    Image image(converted->w, converted->h, std::move(pixels));
    SDL_FreeSurface(converted);
    return image;
}

Rgba8 Image::PixelAt(int x, int y) const {
    if (x < 0 || x >= width_) {
        throw core::ArgumentOutOfRangeError("x");
    }
    if (y < 0 || y >= height_) {
        throw core::ArgumentOutOfRangeError("y");
    }
    // In an image 4 wide, x = 1 and y = 2 give index 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool Image::SavePng(const std::string& path) const {
    if (IsEmpty()) {
        RenderLog::Error("Image: nothing to save to " + path);
        return false;
    }
    // The surface borrows the pixels without copying them, so they must outlive it, and freeing it
    // leaves them alone. The pitch of width x 4 needs Rgba8 to be exactly four bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        RenderLog::Error(std::string("Image: cannot wrap pixels: ") + SDL_GetError());
        return false;
    }
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        RenderLog::Error("Image: cannot write " + path + ": " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace corvalla::platform::render
