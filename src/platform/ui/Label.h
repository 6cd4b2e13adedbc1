#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/text/RichTextBlock.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// A rich-text label laid out in its rectangle: word wrap at the rectangle's width (or none),
// alignment inside it, text that does not fit runs past its edges (no auto-size). Sizes are in
// canvas units; on a screen canvas the text is laid out at the screen's pixel size, so it stays
// sharp at any window size. Not a raycast target unless told otherwise.
class Label : public UiElement {
public:
    explicit Label(std::shared_ptr<render::text::TextLayouter> layouter, std::string name = "Label");

    void SetText(std::string_view text);
    const std::string& Text() const { return block_.Text(); }

    float FontSize() const { return style_.fontSize; }
    // Throws ArgumentOutOfRangeError unless positive and finite.
    void SetFontSize(float size);
    core::Color GetColor() const { return style_.color; }
    void SetColor(core::Color color) { style_.color = color; }
    void SetBold(bool bold);
    void SetItalic(bool italic);
    void SetAlignment(render::text::HorizontalAlignment horizontal, render::text::VerticalAlignment vertical);
    render::text::HorizontalAlignment Horizontal() const { return style_.horizontal; }
    render::text::VerticalAlignment Vertical() const { return style_.vertical; }
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return style_.wordWrap; }
    // False shows tags as written.
    void SetRichText(bool richText);
    void SetLineSpacing(float lineSpacing);
    // Everything but the box, which the rectangle gives.
    const render::text::TextLayoutSettings& Style() const { return style_; }
    void SetStyle(const render::text::TextLayoutSettings& style);

    // The height of the text at a width, in canvas units.
    float PreferredHeight(float width) const override;
    // The text's own width without wrapping, in canvas units.
    float PreferredWidth() const;
    // The laid-out text at the size it is drawn at (text pixels; see TextScale).
    const render::text::TextLayout& Layout() const;
    // Text pixels per canvas unit: the canvas's scale factor on a screen canvas, 1 in the world.
    float TextScale() const;

    // The id of the link under a screen point, or nothing.
    std::optional<std::string> LinkAt(core::Vector2 screenPoint) const;
    // The area of the text itself, in canvas units.
    render::RectF TextCanvasRect() const;

protected:
    void OnDraw(DrawContext& context) override;
    void OnLaidOut() override;

private:
    render::text::TextLayoutSettings SettingsFor(float width, float height, float scale) const;
    void Relayout() const;
    void Changed();

    render::text::TextLayoutSettings style_;
    mutable render::text::RichTextBlock block_;
    mutable float laidOutScale_ = 1.0f;
};

}  // namespace corvalla::platform::ui
