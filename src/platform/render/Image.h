#pragma once

#include <string>
#include <vector>

#include "platform/render/Rgba8.h"

struct SDL_Surface;

namespace corvalla::platform::render {

// A CPU-side RGBA picture: a captured frame or a decoded file. Row 0 is the top row.
class Image {
public:
    Image() = default;
    Image(int width, int height, std::vector<Rgba8> pixels);
    // Copies any SDL surface, converting its format; an empty image for null.
    static Image FromSurface(const SDL_Surface* surface);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    const std::vector<Rgba8>& Pixels() const { return pixels_; }
    // Throws ArgumentOutOfRangeError outside the image.
    Rgba8 PixelAt(int x, int y) const;
    // Writes a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace corvalla::platform::render
