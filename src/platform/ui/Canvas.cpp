/*
 * Sizes a canvas, maps its units to the world, the render target and the screen, and runs the
 * layout of its tree. Setters that affect layout mark it dirty only on a real change, and
 * LayoutNow on the root then lays out the tree and records the nested canvases that draw
 * separately. The mappings are computed from current values on each call, so moving or rescaling a
 * world canvas needs no new layout.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::ui {

Canvas::Canvas(std::string name, CanvasRenderMode mode) : UiElement(std::move(name)), mode_(mode) {}

void Canvas::SetOverrideSorting(bool overrideSorting) {
    if (overrideSorting_ != overrideSorting) {
        overrideSorting_ = overrideSorting;
        MarkLayoutDirty();
    }
}

void Canvas::SetScaler(const CanvasScaler& scaler) {
    // Validation comes first, so a throw leaves the old scaler in place.
    scaler.Validate();
    if (!(scaler == scaler_)) {
        scaler_ = scaler;
        MarkLayoutDirty();
    }
}

void Canvas::SetReferenceResolution(core::Vector2 resolution) {
    CanvasScaler scaler = scaler_;
    scaler.referenceResolution = resolution;
    SetScaler(scaler);
}

float Canvas::ScaleFactor() const {
    if (mode_ == CanvasRenderMode::WorldSpace) {
        return 1.0f;
    }
    return scaler_.ComputeScaleFactor(screenSize_);
}

core::Vector2 Canvas::Size() const {
    // A nested or world canvas reads its laid-out rectangle, so the answer is as fresh as the last
    // layout; a root screen canvas is computed directly.
    if (mode_ == CanvasRenderMode::WorldSpace || !IsRoot()) {
        return {LocalRect().width, LocalRect().height};
    }
    return screenSize_ / ScaleFactor();
}

render::RectF Canvas::SafeArea() const {
    if (mode_ == CanvasRenderMode::WorldSpace) {
        core::Vector2 size = Size();
        return {0.0f, 0.0f, size.x, size.y};
    }
    float s = ScaleFactor();
    return {screenSafeArea_.x / s, screenSafeArea_.y / s, screenSafeArea_.width / s,
            screenSafeArea_.height / s};
}

void Canvas::SetScreen(core::Vector2 screenSize, render::RectF safeArea) {
    if (!(screenSize == screenSize_) || !(safeArea == screenSafeArea_)) {
        screenSize_ = screenSize;
        screenSafeArea_ = safeArea;
        MarkLayoutDirty();
    }
}

void Canvas::SetWorldScale(float worldUnitsPerCanvasUnit) {
    if (!std::isfinite(worldUnitsPerCanvasUnit) || !(worldUnitsPerCanvasUnit > 0.0f)) {
        throw core::ArgumentOutOfRangeError("worldUnitsPerCanvasUnit", "The world scale must be positive");
    }
    worldScale_ = worldUnitsPerCanvasUnit;
}

core::Vector2 Canvas::CanvasToWorld(core::Vector2 canvasPoint) const {
    // The pivot sits at the world position. With size 200 x 100, pivot (0.5, 0.5), scale 0.01 and
    // position (3, 2), canvas point (0, 0) lands at (2, 1.5).
    core::Vector2 size{Transform().sizeDelta};
    core::Vector2 pivot{size.x * Transform().pivot.x, size.y * Transform().pivot.y};
    return worldPosition_ + (canvasPoint - pivot) * worldScale_;
}

core::Vector2 Canvas::WorldToCanvas(core::Vector2 worldPoint) const {
    core::Vector2 size{Transform().sizeDelta};
    core::Vector2 pivot{size.x * Transform().pivot.x, size.y * Transform().pivot.y};
    return (worldPoint - worldPosition_) / worldScale_ + pivot;
}

std::optional<AxisTransform> Canvas::CanvasToTarget() const {
    if (!IsRoot()) {
        Canvas* root = RootCanvas();
        return root != nullptr ? root->CanvasToTarget() : std::nullopt;
    }
    if (mode_ == CanvasRenderMode::ScreenSpace) {
        // Canvas y points up and target y down, hence the negative scale and the offset by the
        // screen height. At scale 2 and height 800, canvas (10, 50) becomes target (20, 700).
        float s = ScaleFactor();
        return AxisTransform{{s, -s}, {0.0f, screenSize_.y}};
    }
    if (camera_ == nullptr) {
        return std::nullopt;
    }
    // The camera does not rotate, so two points fix the mapping.
    core::Vector2 origin = camera_->WorldToTarget(CanvasToWorld({0.0f, 0.0f}));
    // The second point is one unit away on both axes, so its difference from the origin is the
    // scale of each axis, sign included.
    core::Vector2 unit = camera_->WorldToTarget(CanvasToWorld({1.0f, 1.0f}));
    return AxisTransform{unit - origin, origin};
}

std::optional<AxisTransform> Canvas::CanvasToScreen() const {
    auto toTarget = CanvasToTarget();
    if (!toTarget) {
        return std::nullopt;
    }
    // The root cannot be null here, since CanvasToTarget would have returned nothing.
    const Canvas* root = IsRoot() ? this : RootCanvas();
    AxisTransform targetToScreen{{1.0f, -1.0f}, {0.0f, root->screenSize_.y}};
    return targetToScreen * *toTarget;
}

std::optional<core::Vector2> Canvas::ScreenPointToCanvas(core::Vector2 screenPoint) const {
    auto toScreen = CanvasToScreen();
    if (!toScreen) {
        return std::nullopt;
    }
    auto inverse = toScreen->Inverse();
    if (!inverse) {
        return std::nullopt;
    }
    return inverse->Apply(screenPoint);
}

render::RectF Canvas::ComputeLocalRect(const render::RectF& parentRect,
                                       const AxisTransform& parentToCanvas) const {
    if (!IsRoot()) {
        return UiElement::ComputeLocalRect(parentRect, parentToCanvas);
    }
    // Size() would not do here: for a world canvas it reads the local rectangle, which is what
    // this method computes.
    core::Vector2 size =
        mode_ == CanvasRenderMode::WorldSpace ? Transform().sizeDelta : screenSize_ / ScaleFactor();
    return {0.0f, 0.0f, size.x, size.y};
}

bool Canvas::IsLayoutDirty() const {
    return layoutDirty_;
}

void Canvas::LayoutNow() {
    if (!IsRoot() || !layoutDirty_) {
        return;
    }
    // Cleared before the pass, so that a change marked during layout is kept for the next call.
    layoutDirty_ = false;
    std::vector<std::weak_ptr<Canvas>> separate;
    // Holds the canvas alive until the pass ends.
    std::shared_ptr<UiElement> keep = shared_from_this();
    LayoutTree({}, AxisTransform{}, InheritedState{}, separate, errors_);
    separateRoots_ = std::move(separate);
}

std::vector<std::shared_ptr<Canvas>> Canvas::SeparateCanvases() const {
    std::vector<std::shared_ptr<Canvas>> canvases;
    for (const auto& weak : separateRoots_) {
        // The list dates from the last layout, so canvases since freed, destroyed or moved to
        // another root are left out.
        if (auto canvas = weak.lock(); canvas && !canvas->IsDestroyed() && canvas->RootCanvas() == this) {
            canvases.push_back(std::move(canvas));
        }
    }
    return canvases;
}

}  // namespace corvalla::platform::ui
