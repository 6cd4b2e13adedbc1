#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/PixelRect.h"
#include "platform/render/Renderer.h"
#include "platform/render/text/Font.h"

namespace corvalla::platform::render::text {

// Where one rendered glyph sits in the atlas' textures.
struct GlyphImage {
    const Texture* page = nullptr;  // null for a glyph with no pixels
    PixelRect rect;
};

// The glyphs of one font, rendered white on first use and packed into shared textures, so a
// label is drawn with one textured batch per page and colour comes from the vertices.
class GlyphAtlas {
public:
    // The font must outlive the atlas (FontLibrary keeps its fonts).
    GlyphAtlas(Renderer& renderer, Font& font);

    const GlyphImage& Get(char32_t codepoint);
    size_t PageCount() const { return pages_.size(); }
    int PageSize() const { return pageSize_; }

private:
    GlyphImage Render(char32_t codepoint);
    bool Reserve(int width, int height, PixelRect& rect);

    Renderer& renderer_;
    Font& font_;
    int pageSize_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int shelfHeight_ = 0;
    std::unordered_map<char32_t, GlyphImage> glyphs_;
};

}  // namespace corvalla::platform::render::text
