#pragma once

#include <array>
#include <unordered_map>

#include "platform/render/text/FontStyle.h"

typedef struct _TTF_Font TTF_Font;  // as SDL_ttf.h declares it

namespace corvalla::platform::render::text {

// Vertical measures of a font at one size, in pixels. Descent is below the baseline (positive).
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;    // ascent + descent
    int lineSkip = 0;  // baseline to baseline
};

struct GlyphMetrics {
    char32_t drawn = 0;  // the glyph actually drawn: the code point, or a replacement the font has
    float advance = 0.0f;
    int minX = 0;  // left bearing; negative when the glyph reaches left of the pen
};

// One TTF font at one pixel size and style, with its glyph measures cached.
class Font {
public:
    // Takes ownership of the TTF font.
    Font(TTF_Font* font, FontStyle style, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontStyle Style() const { return style_; }
    int PixelSize() const { return pixelSize_; }
    const FontMetrics& Metrics() const { return metrics_; }
    // A code point the font lacks is measured (and drawn) as U+FFFD, or "?" failing that.
    const GlyphMetrics& Glyph(char32_t codepoint);
    float Kerning(char32_t previous, char32_t next) const;
    TTF_Font* Native() const { return font_; }

private:
    GlyphMetrics Measure(char32_t codepoint) const;

    TTF_Font* font_;
    FontStyle style_;
    int pixelSize_;
    FontMetrics metrics_;
    std::array<GlyphMetrics, 128> ascii_{};
    std::array<bool, 128> asciiKnown_{};
    std::unordered_map<char32_t, GlyphMetrics> others_;
};

}  // namespace corvalla::platform::render::text
