/*
 * Takes the vertical measures from SDL_ttf once, when the object is built, and a glyph's measures
 * on its first request. Glyph() answers from its cache, an array for code points below 128 and a
 * map for the others, and calls Measure() on a miss.
 */
#include "platform/render/text/Font.h"

#include <SDL_ttf.h>

namespace corvalla::platform::render::text {

Font::Font(TTF_Font* font, FontStyle style, int pixelSize)
    : font_(font), style_(style), pixelSize_(pixelSize) {
    metrics_.ascent = TTF_FontAscent(font_);
    // SDL_ttf gives the descent as a negative number, so the sign is flipped: -5 is stored as 5.
    metrics_.descent = -TTF_FontDescent(font_);
    metrics_.height = TTF_FontHeight(font_);
    metrics_.lineSkip = TTF_FontLineSkip(font_);
    TTF_SetFontKerning(font_, 1);
}

Font::~Font() {
    TTF_CloseFont(font_);
}

GlyphMetrics Font::Measure(char32_t codepoint) const {
    char32_t drawn = codepoint;
    if (TTF_GlyphIsProvided32(font_, drawn) == 0) {
        drawn = TTF_GlyphIsProvided32(font_, U'\uFFFD') != 0 ? U'\uFFFD' : U'?';
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, drawn, &minX, &maxX, &minY, &maxY, &advance) != 0) {
        // The zero advance is cached like a real one, so a glyph that failed once is not measured
        // again.
        return {drawn, 0.0f, 0};
    }
    return {drawn, static_cast<float>(advance), minX};
}

const GlyphMetrics& Font::Glyph(char32_t codepoint) {
    if (codepoint < 128) {
        if (!asciiKnown_[codepoint]) {
            ascii_[codepoint] = Measure(codepoint);
            asciiKnown_[codepoint] = true;
        }
        return ascii_[codepoint];
    }
    auto found = others_.find(codepoint);
    if (found == others_.end()) {
        found = others_.emplace(codepoint, Measure(codepoint)).first;
    }
    return found->second;
}

float Font::Kerning(char32_t previous, char32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, next));
}

}  // namespace corvalla::platform::render::text
