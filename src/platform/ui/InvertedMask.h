#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Image.h"

namespace corvalla::platform::ui {

// An overlay with a rectangular hole: it draws (and takes the pointer) everywhere in its
// rectangle except over the hole, so a tap in the hole reaches whatever lies below, and a tap
// anywhere else is blocked. The hole follows an element (in any canvas: its screen rectangle
// counts) while that element is active; without one there is no hole.
//
// Stretched over a screen canvas with a dark colour, it is the cut-out that leads the eye to
// the one control a tutorial wants pressed.
class InvertedMask : public Image {
public:
    explicit InvertedMask(std::string name = "InvertedMask") : Image(std::move(name)) {}

    void SetHole(std::weak_ptr<const UiElement> hole) { hole_ = std::move(hole); }
    void ClearHole() { hole_.reset(); }
    // The hole in this element's canvas units, clipped to the overlay, when there is one.
    std::optional<render::RectF> HoleCanvasRect() const;

    bool HitTest(core::Vector2 canvasPoint) const override;

protected:
    void OnDraw(DrawContext& context) override;

private:
    std::weak_ptr<const UiElement> hole_;
    ImageMesh mesh_;
};

}  // namespace corvalla::platform::ui
