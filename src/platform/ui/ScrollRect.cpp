#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::ui {

namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units per second

// Where an offset within a range must go: clamped, or to `fallback` when the range is empty
// (the content is smaller than the viewport).
float Clamp(float value, float low, float high, float fallback) {
    return low > high ? fallback : std::clamp(value, low, high);
}

}  // namespace

ScrollRect::ScrollRect(std::string name) : UiElement(std::move(name)) {
    SetRaycastTarget(true);
}

void ScrollRect::SetContent(const std::shared_ptr<UiElement>& content) {
    if (content && content->Parent().get() != this) {
        throw core::InvalidOperationError("ScrollRect " + Name() + ": the content must be a direct child");
    }
    content_ = content;
    velocity_ = {};
}

void ScrollRect::SetDecelerationRate(float rate) {
    if (!(rate >= 0.0f && rate <= 1.0f)) {
        throw core::ArgumentOutOfRangeError("rate", "The deceleration rate must lie in 0..1");
    }
    decelerationRate_ = rate;
}

ScrollRect::Bounds ScrollRect::MoveBounds() const {
    auto content = content_.lock();
    if (!content || content->Parent().get() != this) {
        return {};
    }
    render::RectF view = LocalRect();
    // The content's rectangle in this element's space, its own scale included.
    auto inverse = LaidOutToCanvas().Inverse();
    render::RectF c = inverse ? inverse->Apply(content->CanvasRect()) : content->LocalRect();
    Bounds bounds;
    // Vertically the top edges meet at `low` and the bottom edges at `high`.
    bounds.y = {view.Bottom() - c.Bottom(), view.y - c.y};
    // Horizontally the right edges meet at `low` and the left edges at `high`.
    bounds.x = {view.Right() - c.Right(), view.x - c.x};
    return bounds;
}

core::Vector2 ScrollRect::Move(core::Vector2 delta) {
    auto content = content_.lock();
    if (!content || content->Parent().get() != this) {
        return {};
    }
    Bounds bounds = MoveBounds();
    core::Vector2 moved{
        horizontal_ ? Clamp(delta.x, bounds.x.low, bounds.x.high, bounds.x.high) : 0.0f,
        vertical_ ? Clamp(delta.y, bounds.y.low, bounds.y.high, bounds.y.low) : 0.0f,
    };
    if (std::fabs(moved.x) > 1e-4f || std::fabs(moved.y) > 1e-4f) {
        content->SetAnchoredPosition(content->AnchoredPosition() + moved);
    }
    return moved;
}

core::Vector2 ScrollRect::ScreenDeltaToLocal(const PointerEvent& event) const {
    auto now = ScreenToLocal(event.position);
    auto before = ScreenToLocal(event.position - event.delta);
    return now && before ? *now - *before : core::Vector2{};
}

float ScrollRect::VerticalNormalizedPosition() const {
    Bounds b = MoveBounds();
    if (b.y.low >= b.y.high) {
        return 1.0f;
    }
    return std::clamp(b.y.high / (b.y.high - b.y.low), 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    Bounds b = MoveBounds();
    float p = std::isnan(position) ? 1.0f : std::clamp(position, 0.0f, 1.0f);
    bool wasVertical = vertical_;
    bool wasHorizontal = horizontal_;
    vertical_ = true;
    horizontal_ = false;
    Move({0.0f, b.y.high - p * (b.y.high - b.y.low)});
    vertical_ = wasVertical;
    horizontal_ = wasHorizontal;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Bounds b = MoveBounds();
    if (b.x.low >= b.x.high) {
        return 0.0f;
    }
    return std::clamp(b.x.high / (b.x.high - b.x.low), 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    Bounds b = MoveBounds();
    float p = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
    bool wasVertical = vertical_;
    bool wasHorizontal = horizontal_;
    vertical_ = false;
    horizontal_ = true;
    Move({b.x.high - p * (b.x.high - b.x.low), 0.0f});
    vertical_ = wasVertical;
    horizontal_ = wasHorizontal;
}

void ScrollRect::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging_ = true;
    dragMovement_ = {};
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    dragMovement_ += Move(ScreenDeltaToLocal(event));
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    dragging_ = false;
    if (!inertia_) {
        velocity_ = {};
    }
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    velocity_ = {};
    // Wheel up shows what lies above: the content moves down.
    Move({event.scrollDelta.x * scrollSensitivity_, -event.scrollDelta.y * scrollSensitivity_});
}

void ScrollRect::OnUpdate(float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return;
    }
    if (dragging_) {
        // The glide speed follows the drag, smoothed over a few frames.
        core::Vector2 speed = dragMovement_ / deltaTime;
        float blend = std::min(1.0f, deltaTime * 10.0f);
        velocity_ = core::Vector2::Lerp(velocity_, speed, blend);
        dragMovement_ = {};
        return;
    }
    if (inertia_ && velocity_.SqrMagnitude() > 0.0f) {
        core::Vector2 wanted = velocity_ * deltaTime;
        core::Vector2 moved = Move(wanted);
        float decay = std::pow(decelerationRate_, deltaTime);
        velocity_ *= decay;
        // An edge stops the glide along that axis.
        if (std::fabs(moved.x - wanted.x) > 1e-3f) {
            velocity_.x = 0.0f;
        }
        if (std::fabs(moved.y - wanted.y) > 1e-3f) {
            velocity_.y = 0.0f;
        }
        if (velocity_.Magnitude() < kStopSpeed) {
            velocity_ = {};
        }
        return;
    }
    Move({});  // keeps shrunk content inside its bounds
}

}  // namespace corvalla::platform::ui
