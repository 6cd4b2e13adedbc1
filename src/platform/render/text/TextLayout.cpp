/*
 * Answers questions about text that is already laid out: its extent, what lies under a point,
 * where a link shows and how the text reads without tags. All queries walk the stored lines and
 * runs, which must be in reading order, and a run finds its style by index. Nothing changes after
 * construction, so a returned run pointer lasts as long as the layout holds its runs.
 */
#include "platform/render/text/TextLayout.h"

#include <algorithm>

#include "platform/render/text/Utf8.h"

namespace corvalla::platform::render::text {

// Rebuilt from the codepoints drawn, so a character the font lacks comes back as its replacement.
std::string LayoutRun::Text() const {
    std::string text;
    for (const LayoutGlyph& glyph : glyphs) {
        Utf8::Append(text, glyph.codepoint);
    }
    return text;
}

TextLayout::TextLayout(std::vector<TextStyle> styles, std::vector<LayoutRun> runs,
                       std::vector<LayoutLine> lines, core::Vector2 boxSize)
    : styles_(std::move(styles)), runs_(std::move(runs)), lines_(std::move(lines)), boxSize_(boxSize) {}

RectF TextLayout::ContentBounds() const {
    if (lines_.empty()) {
        return {};
    }
    // Lines run from top to bottom, so the first and last give the height, but with centred or
    // right-aligned text any line may reach furthest sideways.
    float left = lines_.front().left;
    float right = lines_.front().left + lines_.front().width;
    for (const LayoutLine& line : lines_) {
        left = std::min(left, line.left);
        right = std::max(right, line.left + line.width);
    }
    float top = lines_.front().top;
    float bottom = lines_.back().top + lines_.back().height;
    return {left, top, right - left, bottom - top};
}

const LayoutRun* TextLayout::RunAt(core::Vector2 point) const {
    for (const LayoutRun& run : runs_) {
        if (run.bounds.Contains(point)) {
            return &run;
        }
    }
    return nullptr;
}

std::optional<std::string> TextLayout::LinkAt(core::Vector2 point) const {
    const LayoutRun* run = RunAt(point);
    if (run == nullptr || StyleOf(*run).link.empty()) {
        return std::nullopt;
    }
    return StyleOf(*run).link;
}

std::vector<RectF> TextLayout::LinkBounds(std::string_view link) const {
    std::vector<RectF> bounds;
    int lastLine = -1;
    for (const LayoutRun& run : runs_) {
        // Runs outside links have an empty id, so an empty query would otherwise match them all.
        if (StyleOf(run).link != link || link.empty()) {
            continue;
        }
        if (run.line == lastLine && !bounds.empty()) {
            RectF& merged = bounds.back();
            float right = std::max(merged.Right(), run.bounds.Right());
            merged.x = std::min(merged.x, run.bounds.x);
            merged.width = right - merged.x;
        } else {
            bounds.push_back(run.bounds);
        }
        lastLine = run.line;
    }
    return bounds;
}

std::string TextLayout::PlainText() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        const LayoutLine& line = lines_[i];
        // A sprite run has no glyphs and adds nothing; spaces dropped at a wrap belong to no run,
        // so only the line break stands for them.
        for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            text += runs_[static_cast<size_t>(r)].Text();
        }
    }
    return text;
}

}  // namespace corvalla::platform::render::text
