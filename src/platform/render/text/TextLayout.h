#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"
#include "platform/render/Sprite.h"
#include "platform/render/text/FontStyle.h"
#include "platform/render/text/TextStyle.h"

namespace corvalla::platform::render::text {

enum class LayoutRunKind : int {
    Text = 0,
    Sprite = 1,
};

struct LayoutGlyph {
    char32_t codepoint = 0;  // the glyph drawn (a replacement when the font lacks the character)
    float x = 0.0f;          // pen position
    float advance = 0.0f;
    float minX = 0.0f;  // left bearing
};

// A stretch of one line in one style (text), or one inline sprite. Coordinates are pixels of
// the label's box: origin at its top-left corner, y down.
struct LayoutRun {
    LayoutRunKind kind = LayoutRunKind::Text;
    int line = 0;
    int style = 0;  // index into TextLayout::Styles
    FontStyle face = FontStyle::Regular;
    int pixelSize = 0;                // the font size used
    RectF bounds;                     // pen extent across the line's height: the hit box
    float baseline = 0.0f;            // y of the baseline, vertical offset applied
    float ascent = 0.0f;              // of the font used
    std::vector<LayoutGlyph> glyphs;  // Text only
    std::optional<Sprite> sprite;     // Sprite only; empty when the sprite is missing
    RectF spriteRect;                 // Sprite only
    bool spriteTinted = false;

    std::string Text() const;
};

struct LayoutLine {
    float top = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;
    float left = 0.0f;
    float width = 0.0f;
    int firstRun = 0;
    int runCount = 0;
};

// The laid-out text of a label: positioned runs and lines, ready to draw and to hit-test.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::vector<TextStyle> styles, std::vector<LayoutRun> runs, std::vector<LayoutLine> lines,
               core::Vector2 boxSize);

    const std::vector<TextStyle>& Styles() const { return styles_; }
    const std::vector<LayoutRun>& Runs() const { return runs_; }
    const std::vector<LayoutLine>& Lines() const { return lines_; }
    const TextStyle& StyleOf(const LayoutRun& run) const {
        return styles_.at(static_cast<size_t>(run.style));
    }
    // The label's box (its settings, or the text's own size where they give 0).
    core::Vector2 BoxSize() const { return boxSize_; }
    // The area the text covers.
    RectF ContentBounds() const;

    // The run under a point of the box, or null.
    const LayoutRun* RunAt(core::Vector2 point) const;
    // The id of the link under a point, or empty.
    std::optional<std::string> LinkAt(core::Vector2 point) const;
    // Every rectangle a link covers (one per line it spans).
    std::vector<RectF> LinkBounds(std::string_view link) const;
    // The text without tags, lines joined with "\n" (sprites left out).
    std::string PlainText() const;

private:
    std::vector<TextStyle> styles_;
    std::vector<LayoutRun> runs_;
    std::vector<LayoutLine> lines_;
    core::Vector2 boxSize_;
};

}  // namespace corvalla::platform::render::text
