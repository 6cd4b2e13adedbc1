/*
 * Lays out rich text in an element's rectangle, draws it, and maps between canvas points and the
 * laid-out text. Sizes are kept in canvas units in style_ and multiplied by TextScale on their way
 * into block_, so results read from the layout are divided by that scale again. The one block_
 * serves both measuring and drawing: the Preferred methods leave their own settings in it, so
 * Relayout has to run before the layout is read for drawing or hit tests.
 */
#include "platform/ui/Label.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/ui/Canvas.h"

namespace corvalla::platform::ui {

Label::Label(std::shared_ptr<render::text::TextLayouter> layouter, std::string name)
    : UiElement(std::move(name)), block_(std::move(layouter)) {}

void Label::Changed() {
    MarkLayoutDirty();
}

void Label::SetText(std::string_view text) {
    // Setting the same text again causes no new layout.
    if (text != block_.Text()) {
        block_.SetText(text);
        Changed();
    }
}

void Label::SetFontSize(float size) {
    // NaN and infinity fail the first test, zero and negative sizes the second.
    if (!std::isfinite(size) || !(size > 0.0f)) {
        throw core::ArgumentOutOfRangeError("size", "A font size must be positive");
    }
    style_.fontSize = size;
    Changed();
}

void Label::SetBold(bool bold) {
    style_.bold = bold;
    Changed();
}

void Label::SetItalic(bool italic) {
    style_.italic = italic;
    Changed();
}

void Label::SetAlignment(render::text::HorizontalAlignment horizontal,
                         render::text::VerticalAlignment vertical) {
    style_.horizontal = horizontal;
    style_.vertical = vertical;
    Changed();
}

void Label::SetWordWrap(bool wrap) {
    style_.wordWrap = wrap;
    Changed();
}

void Label::SetRichText(bool richText) {
    style_.richText = richText;
    Changed();
}

void Label::SetLineSpacing(float lineSpacing) {
    style_.lineSpacing = lineSpacing;
    Changed();
}

void Label::SetStyle(const render::text::TextLayoutSettings& style) {
    // Checked before the assignment, so a rejected style leaves the old one in place.
    if (!std::isfinite(style.fontSize) || !(style.fontSize > 0.0f)) {
        throw core::ArgumentOutOfRangeError("fontSize", "A font size must be positive");
    }
    style_ = style;
    Changed();
}

float Label::TextScale() const {
    Canvas* root = RootCanvas();
    if (root == nullptr || root->RenderMode() == CanvasRenderMode::WorldSpace) {
        return 1.0f;
    }
    float scale = root->ScaleFactor();
    // The result is always positive and finite, since callers divide by it.
    return scale > 0.0f && std::isfinite(scale) ? scale : 1.0f;
}

render::text::TextLayoutSettings Label::SettingsFor(float width, float height, float scale) const {
    render::text::TextLayoutSettings settings = style_;
    // At a scale of 1.5, a font size of 20 in a box 200 wide becomes 30 in a box 300 wide.
    settings.fontSize = style_.fontSize * scale;
    // A rectangle shrunk below zero is laid out as an empty box.
    settings.width = std::fmax(0.0f, width * scale);
    settings.height = std::fmax(0.0f, height * scale);
    return settings;
}

float Label::PreferredHeight(float width) const {
    float scale = TextScale();
    block_.SetSettings(SettingsFor(width, 0.0f, scale));
    const render::text::TextLayout& layout = block_.Layout();
    render::RectF bounds = layout.ContentBounds();
    // Measured from the top of the box to the lower end of the text, then brought back from text
    // pixels to canvas units.
    return (bounds.y + bounds.height) / scale;
}

float Label::PreferredWidth() const {
    float scale = TextScale();
    render::text::TextLayoutSettings settings = SettingsFor(0.0f, 0.0f, scale);
    // The box has zero width here, so wrapping is switched off in this copy; style_ keeps its own
    // setting.
    settings.wordWrap = false;
    block_.SetSettings(settings);
    return block_.Layout().ContentBounds().Right() / scale;
}

void Label::Relayout() const {
    const render::RectF& rect = LaidOutLocalRect();
    // Remembered with the layout, because drawing and link lookup convert text pixels back with
    // the scale the text was laid out at.
    laidOutScale_ = TextScale();
    block_.SetSettings(SettingsFor(rect.width, rect.height, laidOutScale_));
}

void Label::OnLaidOut() {
    Relayout();
}

const render::text::TextLayout& Label::Layout() const {
    LocalRect();  // brings the layout up to date
    Relayout();   // a colour change needs no new rectangle, but a new layout
    return block_.Layout();
}

void Label::OnDraw(DrawContext& context) {
    if (context.text == nullptr || block_.Text().empty()) {
        return;
    }
    // A Preferred call may have left measuring settings in block_; this also refreshes
    // laidOutScale_, which the scale below divides by.
    Relayout();
    const render::RectF& canvas = LaidOutCanvasRect();
    float alpha = LaidOutState().alpha;
    if (alpha <= 0.0f) {
        return;
    }
    // Text pixels to target pixels: the element scales on the way up, and the canvas's mapping.
    float scale = LaidOutToCanvas().scale.y * std::fabs(context.canvasToTarget.scale.y) / laidOutScale_;
    // An element scaled to zero has nothing to draw, and a NaN scale stops here too.
    if (!(scale > 0.0f)) {
        return;
    }
    core::Vector2 topLeft = context.ToTarget(core::Vector2{canvas.x, canvas.Bottom()});
    // At a canvas factor of 1.5, an unscaled element gives 1.5 / 1.5 = 1 and is snapped; an
    // element scaled by 2 gives 2 and keeps its fractional position.
    if (std::fabs(scale - 1.0f) < 1e-4f) {
        topLeft = {std::round(topLeft.x), std::round(topLeft.y)};  // whole pixels keep glyphs sharp
    }
    render::text::TextDrawOptions options;
    options.scale = scale;
    // The text colour already went in with the layout settings, so the tint only adds the
    // inherited alpha.
    options.tint = {1.0f, 1.0f, 1.0f, alpha};
    context.text->Draw(block_.Layout(), topLeft, options);
}

std::optional<std::string> Label::LinkAt(core::Vector2 screenPoint) const {
    auto canvasPoint = ScreenToCanvas(screenPoint);
    if (!canvasPoint) {
        return std::nullopt;
    }
    render::RectF canvas = CanvasRect();
    float unit = LaidOutToCanvas().scale.y;
    if (!(unit > 0.0f)) {
        return std::nullopt;
    }
    // Fetched before the conversion below, since Layout refreshes laidOutScale_.
    const render::text::TextLayout& layout = Layout();
    // Text pixels count down from the box's top-left corner. With the corner at (100, 300), unit 1
    // and a text scale of 2, the canvas point (110, 290) becomes (20, 20).
    core::Vector2 boxPoint{(canvasPoint->x - canvas.x) / unit * laidOutScale_,
                           (canvas.Bottom() - canvasPoint->y) / unit * laidOutScale_};
    return layout.LinkAt(boxPoint);
}

render::RectF Label::TextCanvasRect() const {
    render::RectF canvas = CanvasRect();
    render::RectF bounds = Layout().ContentBounds();
    // Canvas units per text pixel; read after Layout has updated laidOutScale_.
    float unit = LaidOutToCanvas().scale.y / laidOutScale_;
    // The y axis flips: with the top edge at 300 and unit 0.5, bounds with y 20 and height 40 give
    // a bottom of 270 and a height of 20.
    return {canvas.x + bounds.x * unit, canvas.Bottom() - (bounds.y + bounds.height) * unit,
            bounds.width * unit, bounds.height * unit};
}

}  // namespace corvalla::platform::ui
