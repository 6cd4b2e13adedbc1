#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/rx/ErrorHandler.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

enum class CanvasRenderMode : int {
    ScreenSpace = 0,  // over the whole screen, scaled by its scaler
    WorldSpace = 1,   // a rectangle placed in the world and drawn through a camera
};

// The root of a UI tree, or a nested canvas inside one.
//
// A root screen canvas covers the screen: its rectangle is the screen size divided by the
// scaler's scale factor, from (0, 0) at the bottom-left, so the UI scale follows the window and
// nothing else. A root world canvas is a rectangle of SizeDelta canvas units whose pivot sits at
// WorldPosition, each canvas unit WorldScale world units, drawn through its camera (so it pans
// and zooms with the world).
//
// Root canvases draw in ascending SortOrder (ties in the order they were added to the UI
// system). A nested canvas is an ordinary element of its tree, unless OverrideSorting is on:
// then it and its children are drawn (and hit) in their own pass at its SortOrder among the root
// canvases, still placed, faded and clipped by the elements above it.
class Canvas : public UiElement {
public:
    explicit Canvas(std::string name = "Canvas", CanvasRenderMode mode = CanvasRenderMode::ScreenSpace);

    CanvasRenderMode RenderMode() const { return mode_; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int sortOrder) { sortOrder_ = sortOrder; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting);
    bool IsRoot() const { return Parent() == nullptr; }

    // --- Screen space.
    const CanvasScaler& Scaler() const { return scaler_; }
    // Throws ArgumentOutOfRangeError for invalid values (see CanvasScaler::Validate).
    void SetScaler(const CanvasScaler& scaler);
    core::Vector2 ReferenceResolution() const { return scaler_.referenceResolution; }
    void SetReferenceResolution(core::Vector2 resolution);
    // Screen pixels per canvas unit (world space: 1).
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    core::Vector2 Size() const;
    // The screen's safe area in canvas units (world space: the whole canvas).
    render::RectF SafeArea() const;

    // Screen facts, given by the UI system (tests may set them directly). Sizes are render-target
    // pixels; the safe area is a rectangle of them from the bottom-left.
    void SetScreen(core::Vector2 screenSize, render::RectF safeArea);
    core::Vector2 ScreenSize() const { return screenSize_; }
    render::RectF ScreenSafeArea() const { return screenSafeArea_; }

    // --- World space.
    void SetCamera(std::shared_ptr<const render::Camera> camera) { camera_ = std::move(camera); }
    const std::shared_ptr<const render::Camera>& GetCamera() const { return camera_; }
    core::Vector2 WorldPosition() const { return worldPosition_; }
    void SetWorldPosition(core::Vector2 position) { worldPosition_ = position; }
    float WorldScale() const { return worldScale_; }
    // Throws ArgumentOutOfRangeError unless positive and finite.
    void SetWorldScale(float worldUnitsPerCanvasUnit);
    core::Vector2 CanvasToWorld(core::Vector2 canvasPoint) const;
    core::Vector2 WorldToCanvas(core::Vector2 worldPoint) const;

    // --- Mappings of this canvas's units (root canvases; a nested canvas uses its root's).
    // Nothing for a world canvas without a camera.
    std::optional<AxisTransform> CanvasToTarget() const;
    std::optional<AxisTransform> CanvasToScreen() const;
    std::optional<core::Vector2> ScreenPointToCanvas(core::Vector2 screenPoint) const;

    // False keeps UiSystem::Draw from drawing it: a world canvas drawn from the world's draw
    // list (UiSystem::DrawCanvas) instead. It still takes pointer events.
    bool DrawnByUiSystem() const { return drawnByUiSystem_; }
    void SetDrawnByUiSystem(bool drawn) { drawnByUiSystem_ = drawn; }

    // Lays the tree out now when something changed since the last layout (root canvases).
    void LayoutNow();
    bool IsLayoutDirty() const;
    void SetErrorHandler(rx::ErrorHandler errors) { errors_ = std::move(errors); }

    // The nested canvases with their own sorting found by the last layout.
    std::vector<std::shared_ptr<Canvas>> SeparateCanvases() const;

protected:
    render::RectF ComputeLocalRect(const render::RectF& parentRect,
                                   const AxisTransform& parentToCanvas) const override;
    bool IsSeparateDrawRoot() const override { return !IsRoot() && overrideSorting_; }

private:
    CanvasRenderMode mode_;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    bool drawnByUiSystem_ = true;
    CanvasScaler scaler_;
    core::Vector2 screenSize_;
    render::RectF screenSafeArea_;
    std::shared_ptr<const render::Camera> camera_;
    core::Vector2 worldPosition_;
    float worldScale_ = 0.01f;
    rx::ErrorHandler errors_;
    std::vector<std::weak_ptr<Canvas>> separateRoots_;
};

}  // namespace corvalla::platform::ui
