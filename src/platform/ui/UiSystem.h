#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/text/TextRenderer.h"
#include "platform/rx/ErrorHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace corvalla::platform::ui {

// The UI of the game: its root canvases, the screen facts they lay out against, and the one
// event system. The frame loop calls, in this order each frame: the pointer calls for the input
// of the frame, Update(dt), and Draw(renderer) inside the renderer's frame after the world.
//
// Screen positions are render-target pixels from the bottom-left corner (y up): the window
// layer converts SDL's points with Renderer::WindowToTarget and flips y by the target height.
class UiSystem {
public:
    // Without a text renderer labels lay out but draw nothing. The text renderer must draw to
    // the renderer given to Draw.
    explicit UiSystem(std::shared_ptr<render::text::TextRenderer> textRenderer = nullptr);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // --- Canvases.
    std::shared_ptr<Canvas> CreateScreenCanvas(std::string name, int sortOrder = 0);
    std::shared_ptr<Canvas> CreateWorldCanvas(std::string name, std::shared_ptr<const render::Camera> camera,
                                              int sortOrder = 0);
    // Adds a root canvas made elsewhere (ArgumentNullError for null; adding twice does nothing).
    void AddCanvas(const std::shared_ptr<Canvas>& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // The root canvases in the order they were added (destroyed ones dropped).
    std::vector<std::shared_ptr<Canvas>> Canvases() const;

    // --- Screen facts. The size follows the renderer at each Draw; the safe area is the whole
    // screen until set (it is kept inside the screen).
    void SetScreenSize(core::Vector2 size);
    core::Vector2 ScreenSize() const { return screenSize_; }
    void SetSafeArea(std::optional<render::RectF> safeArea);
    render::RectF SafeArea() const;

    // The drag threshold in pixels of the reference resolution (1080 x 1920 portrait, matched
    // by height): 10 by default, so the same finger movement starts a drag at any window size.
    void SetDragThresholdReferencePixels(float pixels);
    float DragThresholdReferencePixels() const { return dragThresholdReference_; }
    void SetErrorHandler(rx::ErrorHandler errors);

    // --- The frame.
    void Update(float deltaTime);
    bool PointerDown(int pointerId, core::Vector2 screenPosition);
    bool PointerMove(int pointerId, core::Vector2 screenPosition);
    bool PointerUp(int pointerId, core::Vector2 screenPosition);
    void PointerCancel(int pointerId);
    bool Wheel(core::Vector2 screenPosition, core::Vector2 delta);
    // Draws every canvas drawn by the UI system, by sort order. Call between the renderer's
    // BeginFrame and EndFrame.
    void Draw(render::Renderer& renderer);
    // Draws one canvas (and the nested canvases it holds) on its own: a world canvas drawn from
    // the world's draw list.
    void DrawCanvas(const std::shared_ptr<Canvas>& canvas, render::Renderer& renderer);

    // The top-most raycast target under a screen point, or null.
    std::shared_ptr<UiElement> Raycast(core::Vector2 screenPosition);
    bool IsPointerOverUi(core::Vector2 screenPosition) { return Raycast(screenPosition) != nullptr; }
    EventSystem& Events() { return events_; }
    // Lays out every canvas that changed (the other calls do it themselves).
    void LayoutNow();

private:
    struct Pass {
        std::shared_ptr<Canvas> canvas;
        int sortOrder = 0;
    };
    // Root canvases and the nested canvases with their own sorting, in drawing order.
    std::vector<Pass> Passes();
    void Prune();
    void PushScreen(Canvas& canvas) const;
    void UpdateDragThreshold();
    void DrawPass(Canvas& canvas, render::Renderer& renderer);
    bool InsideCameraView(const Canvas& canvas, core::Vector2 screenPosition) const;

    std::shared_ptr<render::text::TextRenderer> text_;
    std::vector<std::shared_ptr<Canvas>> canvases_;
    core::Vector2 screenSize_;
    std::optional<render::RectF> safeArea_;
    float dragThresholdReference_ = 10.0f;
    rx::ErrorHandler errors_;
    EventSystem events_;
};

}  // namespace corvalla::platform::ui
