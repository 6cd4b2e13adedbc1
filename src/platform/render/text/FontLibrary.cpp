/*
 * Keeps one Font per pair of style and size. Get() clamps the size, looks the pair up and, on a
 * miss, has Open() load the file; if that fails it asks once more for the regular style. SDL_ttf
 * is started in the constructor, and without it no font opens.
 */
#include "platform/render/text/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderLog.h"

namespace corvalla::platform::render::text {

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    initialised_ = TTF_Init() == 0;
    if (!initialised_) {
        RenderLog::Error(std::string("FontLibrary: SDL_ttf does not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running, so the map is emptied before
    // TTF_Quit().
    fonts_.clear();
    if (initialised_) {
        TTF_Quit();
    }
}

int FontLibrary::ClampSize(float pixelSize) {
    // Written as a negation so that NaN, which fails the comparison, also ends up at the minimum.
    if (!(pixelSize >= static_cast<float>(MinPixelSize))) {
        return MinPixelSize;
    }
    return static_cast<int>(std::lround(std::min(pixelSize, static_cast<float>(MaxPixelSize))));
}

Font* FontLibrary::Open(FontStyle style, int pixelSize) {
    // One failure marks the style for all sizes, so its file is not tried, nor the error logged,
    // again.
    if (!initialised_ || failedStyles_[style]) {
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(files_.For(style).c_str(), pixelSize);
    if (font == nullptr) {
        RenderLog::Error("FontLibrary: cannot open " + files_.For(style) + ": " + TTF_GetError());
        failedStyles_[style] = true;
        return nullptr;
    }
    auto owned = std::make_unique<Font>(font, style, pixelSize);
    Font* result = owned.get();
    fonts_.emplace(std::make_pair(style, pixelSize), std::move(owned));
    return result;
}

Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    pixelSize = std::clamp(pixelSize, MinPixelSize, MaxPixelSize);
    auto found = fonts_.find({style, pixelSize});
    if (found != fonts_.end()) {
        return found->second.get();
    }
    if (Font* font = Open(style, pixelSize)) {
        return font;
    }
    return style == FontStyle::Regular ? nullptr : Get(FontStyle::Regular, pixelSize);
}

}  // namespace corvalla::platform::render::text
