#pragma once

#include <string>

#include "platform/render/text/TextAlignment.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const Padding&) const = default;
};

// Stacks its active children from the top down, inside its padding and with spacing between
// them; it drives their anchors and positions (whatever they were set to). Each child is as
// tall as its own height (size delta), or, with ControlChildHeight, as its PreferredHeight at
// the list's inner width (a label's text height). With ControlChildWidth (the default) children
// span the inner width; otherwise they keep their width and line up by ChildAlignment.
//
// With FitHeightToContent the list sets its own height to its content's (a content size fitter):
// the content of a scroll list.
class VerticalList : public UiElement {
public:
    explicit VerticalList(std::string name = "VerticalList") : UiElement(std::move(name)) {}

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ControlChildWidth() const { return controlChildWidth_; }
    void SetControlChildWidth(bool control);
    bool ControlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool control);
    render::text::HorizontalAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(render::text::HorizontalAlignment alignment);
    bool FitHeightToContent() const { return fitHeight_; }
    void SetFitHeightToContent(bool fit);

    // Padding, children and spacing at a width.
    float PreferredHeight(float width) const override;

protected:
    void OnBeforeLayout(const render::RectF& parentRect) override;
    void OnLaidOut() override;

private:
    float ChildHeight(const UiElement& child, float innerWidth) const;

    Padding padding_;
    float spacing_ = 0.0f;
    bool controlChildWidth_ = true;
    bool controlChildHeight_ = false;
    bool fitHeight_ = false;
    render::text::HorizontalAlignment childAlignment_ = render::text::HorizontalAlignment::Left;
};

}  // namespace corvalla::platform::ui
