/*
 * Get() renders a glyph on its first request, and Reserve() finds room for it in rows (shelves) on
 * the last page, adding a page when that one is full. Earlier pages are not written to again. The
 * result is kept even when it is empty, so a glyph that could not be placed is not retried.
 */
#include "platform/render/text/GlyphAtlas.h"

#include <SDL_ttf.h>

#include "platform/render/RenderLog.h"

namespace corvalla::platform::render::text {

namespace {
constexpr int kPadding = 1;

int PageSizeFor(const Font& font) {
    int height = font.Metrics().height;
    return height <= 64 ? 512 : height <= 200 ? 1024 : 2048;
}
}  // namespace

GlyphAtlas::GlyphAtlas(Renderer& renderer, Font& font)
    : renderer_(renderer), font_(font), pageSize_(PageSizeFor(font)) {}

const GlyphImage& GlyphAtlas::Get(char32_t codepoint) {
    auto found = glyphs_.find(codepoint);
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(codepoint, Render(codepoint)).first;
    }
    return found->second;
}

bool GlyphAtlas::Reserve(int width, int height, PixelRect& rect) {
    // A glyph too big for an empty page is refused here, since a new page would not help.
    if (width + kPadding > pageSize_ || height + kPadding > pageSize_) {
        return false;
    }
    if (cursorX_ + width + kPadding > pageSize_) {
        cursorX_ = 0;
        cursorY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || cursorY_ + height + kPadding > pageSize_) {
        auto page = renderer_.CreateBlankTexture(pageSize_, pageSize_, "glyphs");
        if (page == nullptr) {
            return false;
        }
        pages_.push_back(std::move(page));
        cursorX_ = 0;
        cursorY_ = 0;
        shelfHeight_ = 0;
    }
    rect = {cursorX_ + kPadding, cursorY_ + kPadding, width, height};
    // A glyph 10 pixels wide at cursor 0 covers columns 1 to 10 and moves the cursor to 11; the
    // next one starts at 12, which leaves column 11 empty between them.
    cursorX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

GlyphImage GlyphAtlas::Render(char32_t codepoint) {
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font_.Native(), codepoint, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        return {};
    }
    GlyphImage image;
    PixelRect rect;
    if (surface->w > 0 && surface->h > 0 && Reserve(surface->w, surface->h, rect)) {
        renderer_.UpdateTexture(*pages_.back(), rect, surface);
        // The page is held by pointer, so this address stays valid when pages_ grows.
        image = {pages_.back().get(), rect};
    } else if (surface->w > 0 && surface->h > 0) {
        RenderLog::Warning("GlyphAtlas: a glyph does not fit a page and is left out");
    }
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace corvalla::platform::render::text
