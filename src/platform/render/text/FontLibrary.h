#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/render/text/Font.h"
#include "platform/render/text/FontFiles.h"

namespace corvalla::platform::render::text {

// Opens the fonts of one family on demand, one Font per style and pixel size, and keeps them.
// Owns its share of SDL_ttf's initialisation.
class FontLibrary {
public:
    static constexpr int MinPixelSize = 1;
    static constexpr int MaxPixelSize = 400;

    explicit FontLibrary(FontFiles files = FontFiles::DejaVuSans());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The size is clamped to MinPixelSize..MaxPixelSize. A style whose file cannot be opened
    // falls back to the regular one; null (logged once) when not even that opens.
    Font* Get(FontStyle style, int pixelSize);
    static int ClampSize(float pixelSize);

private:
    Font* Open(FontStyle style, int pixelSize);

    FontFiles files_;
    bool initialised_ = false;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts_;
    std::map<FontStyle, bool> failedStyles_;
};

}  // namespace corvalla::platform::render::text
