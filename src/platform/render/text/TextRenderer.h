#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"

namespace corvalla::platform::render::text {

struct TextDrawOptions {
    float scale = 1.0f;                       // layout pixels to target pixels
    core::Color tint = core::Color::White();  // multiplies every colour (alpha fades the label)
};

// Draws laid-out text. Glyphs are cached per font and size in glyph atlases, so drawing a
// frame of labels costs a few batched draw calls and no font rendering once the glyphs exist.
class TextRenderer {
public:
    TextRenderer(std::shared_ptr<Renderer> renderer, std::shared_ptr<FontLibrary> fonts);

    // origin: target pixel of the layout box's top-left corner.
    void Draw(const TextLayout& layout, core::Vector2 origin, const TextDrawOptions& options = {});
    size_t GlyphPageCount() const;

private:
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    GlyphAtlas* AtlasFor(FontStyle face, int pixelSize);
    Batch& BatchFor(const Texture* texture);
    void AddQuad(const Texture* texture, RectF rect, UvRect uv, Rgba8 color);
    void AddGlyphs(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                   const TextDrawOptions& options);
    void AddSprite(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                   const TextDrawOptions& options);
    void AddDecorations(const TextLayout& layout, const LayoutRun& run, core::Vector2 origin,
                        const TextDrawOptions& options);

    std::shared_ptr<Renderer> renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    std::map<std::pair<FontStyle, int>, std::unique_ptr<GlyphAtlas>> atlases_;
    std::vector<Batch> batches_;
    std::vector<std::pair<RectF, core::Color>> decorations_;
};

}  // namespace corvalla::platform::render::text
