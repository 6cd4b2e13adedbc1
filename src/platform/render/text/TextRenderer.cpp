/*
 * Draws a finished layout at a given origin, scale and tint. Draw walks the runs and turns glyphs
 * and sprites into textured quads, gathered by texture so that each texture costs one draw call,
 * then paints underlines and strikethroughs over them. Glyph images come from atlases made on
 * first use for each face and pixel size. The batches and the decoration list are members reused
 * from call to call, so one Draw must finish before the next begins.
 */
#include "platform/render/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/render/Rgba8.h"

namespace corvalla::platform::render::text {

namespace {

core::Color Multiply(core::Color a, core::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The same characters the layouter keeps as invisible. They have a width in the layout but need
// neither an atlas image nor a quad.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u200B' || c == U'\u00A0';
}

}  // namespace

TextRenderer::TextRenderer(std::shared_ptr<Renderer> renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(std::move(renderer)), fonts_(std::move(fonts)) {
    if (renderer_ == nullptr) {
        throw core::ArgumentNullError("renderer");
    }
    if (fonts_ == nullptr) {
        throw core::ArgumentNullError("fonts");
    }
}

size_t TextRenderer::GlyphPageCount() const {
    size_t count = 0;
    for (const auto& [key, atlas] : atlases_) {
        count += atlas->PageCount();
    }
    return count;
}

// A font that cannot be had is not remembered, so the next draw asks for it again.
GlyphAtlas* TextRenderer::AtlasFor(FontStyle face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    auto found = atlases_.find(key);
    if (found != atlases_.end()) {
        return found->second.get();
    }
    Font* font = fonts_->Get(face, pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    return atlases_.emplace(key, std::make_unique<GlyphAtlas>(*renderer_, *font)).first->second.get();
}

// Null marks a batch as free, so the texture passed in must not be null; AddGlyphs and AddSprite
// skip such images beforehand. The search goes on past a free batch, since one with this texture
// may follow.
TextRenderer::Batch& TextRenderer::BatchFor(const Texture* texture) {
    Batch* unused = nullptr;
    for (Batch& batch : batches_) {
        if (batch.texture == texture) {
            return batch;
        }
        if (batch.texture == nullptr && unused == nullptr) {
            unused = &batch;
        }
    }
    if (unused == nullptr) {
        unused = &batches_.emplace_back();
    }
    unused->texture = texture;
    return *unused;
}

// Corners go round from the top left. Indices count from the vertices already in the batch, so its
// second quad uses 4, 5, 6, 6, 7, 4.
void TextRenderer::AddQuad(const Texture* texture, RectF rect, UvRect uv, Rgba8 color) {
    Batch& batch = BatchFor(texture);
    int first = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({{rect.x, rect.y}, color, {uv.u0, uv.v0}});
    batch.vertices.push_back({{rect.Right(), rect.y}, color, {uv.u1, uv.v0}});
    batch.vertices.push_back({{rect.Right(), rect.Bottom()}, color, {uv.u1, uv.v1}});
    batch.vertices.push_back({{rect.x, rect.Bottom()}, color, {uv.u0, uv.v1}});
    for (int offset : {0, 1, 2, 2, 3, 0}) {
        batch.indices.push_back(first + offset);
    }
}

void TextRenderer::AddGlyphs(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                             const TextDrawOptions& options) {
    GlyphAtlas* atlas = AtlasFor(run.face, run.pixelSize);
    if (atlas == nullptr) {
        return;
    }
    const Rgba8 color = Rgba8::FromColor(Multiply(layout.StyleOf(run).color, options.tint));
    float page = static_cast<float>(atlas->PageSize());
    // Glyph images are placed by the top of the font's ascent, not by their own ink, so the whole
    // run shares one top edge.
    float top = origin.y + (run.baseline - run.ascent) * options.scale;
    for (const LayoutGlyph& glyph : run.glyphs) {
        if (IsBlank(glyph.codepoint)) {
            continue;
        }
        const GlyphImage& image = atlas->Get(glyph.codepoint);
        if (image.page == nullptr) {
            continue;
        }
        // A negative bearing starts the image left of the pen: pen 50 and bearing -2 give 48. A
        // positive one leaves it at the pen.
        float left = origin.x + (glyph.x + std::min(glyph.minX, 0.0f)) * options.scale;
        RectF rect{left, top, static_cast<float>(image.rect.width) * options.scale,
                   static_cast<float>(image.rect.height) * options.scale};
        // Texture coordinates are fractions of the page, with one size for both axes: x 256 and
        // width 32 on a page of 1024 run from 0.25 to 0.28125.
        UvRect uv{static_cast<float>(image.rect.x) / page, static_cast<float>(image.rect.y) / page,
                  static_cast<float>(image.rect.x + image.rect.width) / page,
                  static_cast<float>(image.rect.y + image.rect.height) / page};
        AddQuad(image.page, rect, uv, color);
    }
}

void TextRenderer::AddSprite(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                             const TextDrawOptions& options) {
    if (!run.sprite || run.sprite->texture == nullptr) {
        return;
    }
    core::Color textColor = layout.StyleOf(run).color;
    // An untinted sprite keeps its own colours but takes the text's alpha, so it fades along with
    // the words around it. The draw tint applies in both cases.
    core::Color color = run.spriteTinted ? textColor : core::Color{1.0f, 1.0f, 1.0f, textColor.a};
    RectF rect{origin.x + run.spriteRect.x * options.scale, origin.y + run.spriteRect.y * options.scale,
               run.spriteRect.width * options.scale, run.spriteRect.height * options.scale};
    AddQuad(run.sprite->texture.get(), rect, run.sprite->uv, Rgba8::FromColor(Multiply(color, options.tint)));
}

void TextRenderer::AddDecorations(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                                  const TextDrawOptions& options) {
    const TextStyle& style = layout.StyleOf(run);
    if (!style.underline && !style.strikethrough) {
        return;
    }
    // Without a font the run has pixel size 0, and the style's size stands in. At size 24 the bar
    // is 2 thick, the underline starts 2 below the baseline and the strikethrough 7 above it, all
    // before scaling.
    float size = static_cast<float>(run.pixelSize > 0 ? run.pixelSize : style.size);
    float thickness = std::max(1.0f, std::round(size / 14.0f));
    core::Color color = Multiply(style.color, options.tint);
    auto line = [&](float y) {
        // Uses the run's full width, so spaces and sprites are underlined too. The baseline
        // already includes the vertical offset, and the bar moves with raised text.
        decorations_.push_back({RectF{origin.x + run.bounds.x * options.scale, origin.y + y * options.scale,
                                      run.bounds.width * options.scale, thickness * options.scale},
                                color});
    };
    if (style.underline) {
        line(run.baseline + std::max(1.0f, std::round(size * 0.1f)));
    }
    if (style.strikethrough) {
        line(run.baseline - std::round(size * 0.3f));
    }
}

void TextRenderer::Draw(const TextLayout& layout, core::Vector2 origin, const TextDrawOptions& options) {
    // Written as a negation so that a scale that is not a number is turned away as well.
    if (!(options.scale > 0.0f) || options.tint.a <= 0.0f) {
        return;
    }
    decorations_.clear();
    for (const LayoutRun& run : layout.Runs()) {
        if (run.kind == LayoutRunKind::Sprite) {
            AddSprite(layout, run, origin, options);
        } else {
            AddGlyphs(layout, run, origin, options);
        }
        AddDecorations(layout, run, origin, options);
    }
    // Batches go out in the order their textures first appeared, not strictly run by run.
    for (Batch& batch : batches_) {
        if (!batch.vertices.empty()) {
            renderer_->DrawGeometry(batch.texture, batch.vertices, batch.indices, BlendMode::Alpha);
        }
        // Emptied but kept, so the next label reuses the memory; no texture is remembered, as
        // a sprite's texture may be gone by then.
        batch.texture = nullptr;
        batch.vertices.clear();
        batch.indices.clear();
    }
    // Comes after all the geometry, so that a strikethrough lies over its text.
    for (const auto& [rect, color] : decorations_) {
        renderer_->FillRect(rect, color);
    }
}

}  // namespace corvalla::platform::render::text
