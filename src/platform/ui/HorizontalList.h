#pragma once

#include <string>

#include "platform/render/text/TextAlignment.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/VerticalList.h"

namespace corvalla::platform::ui {

// The vertical list's sibling: lines its active children up from the left, inside its padding
// and with spacing between them, driving their anchors and positions. Each child is as wide as
// its own width (size delta). With ControlChildHeight (the default) children span the inner
// height; otherwise they keep their height and line up by ChildAlignment.
//
// With FitWidthToContent the list sets its own width to its content's: the content of a
// sideways scroll list (tabs, a row of items).
class HorizontalList : public UiElement {
public:
    explicit HorizontalList(std::string name = "HorizontalList") : UiElement(std::move(name)) {}

    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding);
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ControlChildHeight() const { return controlChildHeight_; }
    void SetControlChildHeight(bool control);
    render::text::VerticalAlignment ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(render::text::VerticalAlignment alignment);
    bool FitWidthToContent() const { return fitWidth_; }
    void SetFitWidthToContent(bool fit);

    // Padding, children and spacing.
    float PreferredWidth() const;

protected:
    void OnBeforeLayout(const render::RectF& parentRect) override;
    void OnLaidOut() override;

private:
    Padding padding_;
    float spacing_ = 0.0f;
    bool controlChildHeight_ = true;
    bool fitWidth_ = false;
    render::text::VerticalAlignment childAlignment_ = render::text::VerticalAlignment::Middle;
};

}  // namespace corvalla::platform::ui
