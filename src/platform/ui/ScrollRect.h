#pragma once

#include <memory>
#include <string>

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// A viewport that clips its content (a direct child, usually a VerticalList fitting its height)
// and moves it by drag and wheel, never past its edges; content smaller than the viewport stays
// at the top (left). With inertia a released drag keeps gliding and slows down. A press on a
// button inside that turns into a drag scrolls the list and releases the button without a click.
class ScrollRect : public UiElement,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    explicit ScrollRect(std::string name = "ScrollRect");

    // Must be a direct child (InvalidOperationError otherwise); null for none.
    void SetContent(const std::shared_ptr<UiElement>& content);
    std::shared_ptr<UiElement> Content() const { return content_.lock(); }

    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // The share of the glide speed left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
    core::Vector2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    // 1 shows the content's top, 0 its bottom (1 when it all fits).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // 0 shows the content's left edge, 1 its right edge (0 when it all fits).
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    bool ClipsChildren() const override { return true; }
    void OnUpdate(float deltaTime) override;

private:
    // How far the content may move from where it is, per axis: [low, high].
    struct Range {
        float low = 0.0f;
        float high = 0.0f;
    };
    struct Bounds {
        Range x;
        Range y;
    };
    Bounds MoveBounds() const;
    // Moves the content by up to `delta` (element units) and returns how far it went.
    core::Vector2 Move(core::Vector2 delta);
    core::Vector2 ScreenDeltaToLocal(const PointerEvent& event) const;

    std::weak_ptr<UiElement> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40.0f;
    bool dragging_ = false;
    core::Vector2 dragMovement_;
    core::Vector2 velocity_;
};

}  // namespace corvalla::platform::ui
