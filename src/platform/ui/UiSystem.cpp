/*
 * Keeps the list of canvases and runs layout, update, hit testing and drawing over it. Drawing and
 * hit testing share one sorted list of passes: Draw walks it forwards and Raycast backwards, so
 * what is drawn last is hit first. Pointer calls go to the event system, which finds its targets
 * by calling back into Raycast. Screen size, safe area and error handler are stored here and
 * pushed to the canvases whenever they change, and once to each canvas as it is added.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/ui/CanvasScaler.h"

namespace corvalla::platform::ui {

// The callback captures this, so the event system must not outlive the object or be used from
// another address. The deleted copy operations keep that true.
UiSystem::UiSystem(std::shared_ptr<render::text::TextRenderer> textRenderer)
    : text_(std::move(textRenderer)), events_([this](core::Vector2 p) { return Raycast(p); }) {}

std::shared_ptr<Canvas> UiSystem::CreateScreenCanvas(std::string name, int sortOrder) {
    auto canvas = std::make_shared<Canvas>(std::move(name), CanvasRenderMode::ScreenSpace);
    canvas->SetSortOrder(sortOrder);
    AddCanvas(canvas);
    return canvas;
}

std::shared_ptr<Canvas> UiSystem::CreateWorldCanvas(std::string name,
                                                    std::shared_ptr<const render::Camera> camera,
                                                    int sortOrder) {
    auto canvas = std::make_shared<Canvas>(std::move(name), CanvasRenderMode::WorldSpace);
    canvas->SetSortOrder(sortOrder);
    canvas->SetCamera(std::move(camera));
    AddCanvas(canvas);
    return canvas;
}

void UiSystem::AddCanvas(const std::shared_ptr<Canvas>& canvas) {
    if (canvas == nullptr) {
        throw core::ArgumentNullError("canvas");
    }
    if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) {
        return;
    }
    canvases_.push_back(canvas);
    // The setters reach only canvases already in the list, so a new one is given the current error
    // handler and screen facts here.
    canvas->SetErrorHandler(errors_);
    PushScreen(*canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) {
    std::erase_if(canvases_, [&canvas](const auto& c) { return c.get() == &canvas; });
}

void UiSystem::Prune() {
    std::erase_if(canvases_, [](const auto& c) { return c->IsDestroyed(); });
}

std::vector<std::shared_ptr<Canvas>> UiSystem::Canvases() const {
    std::vector<std::shared_ptr<Canvas>> alive;
    for (const auto& canvas : canvases_) {
        if (!canvas->IsDestroyed()) {
            alive.push_back(canvas);
        }
    }
    return alive;
}

void UiSystem::PushScreen(Canvas& canvas) const {
    canvas.SetScreen(screenSize_, SafeArea());
}

// Negative and non-finite sizes become 0 before the comparison. NaN never equals itself, so
// without this step a NaN size would count as a change on every call.
void UiSystem::SetScreenSize(core::Vector2 size) {
    core::Vector2 clean{std::isfinite(size.x) ? std::max(0.0f, size.x) : 0.0f,
                        std::isfinite(size.y) ? std::max(0.0f, size.y) : 0.0f};
    if (clean == screenSize_) {
        return;
    }
    screenSize_ = clean;
    for (const auto& canvas : canvases_) {
        PushScreen(*canvas);
    }
    UpdateDragThreshold();
}

void UiSystem::SetSafeArea(std::optional<render::RectF> safeArea) {
    safeArea_ = safeArea;
    for (const auto& canvas : canvases_) {
        PushScreen(*canvas);
    }
}

// Clamps the edges rather than the width and height. On a 1080 x 1920 screen, an area with y 100
// and height 2000 has its top edge at 2100, which is cut to 1920 and leaves a height of 1820.
// Using left and bottom as the lower limits of the opposite edges keeps the result from going
// negative.
render::RectF UiSystem::SafeArea() const {
    render::RectF screen{0.0f, 0.0f, screenSize_.x, screenSize_.y};
    if (!safeArea_) {
        return screen;
    }
    float left = std::clamp(safeArea_->x, 0.0f, screen.width);
    float bottom = std::clamp(safeArea_->y, 0.0f, screen.height);
    float right = std::clamp(safeArea_->Right(), left, screen.width);
    float top = std::clamp(safeArea_->Bottom(), bottom, screen.height);
    return {left, bottom, right - left, top - bottom};
}

void UiSystem::SetDragThresholdReferencePixels(float pixels) {
    if (!std::isfinite(pixels) || pixels < 0.0f) {
        throw core::ArgumentOutOfRangeError("pixels", "The drag threshold must be 0 or more");
    }
    dragThresholdReference_ = pixels;
    UpdateDragThreshold();
}

// Runs after a change of either the screen size or the reference value, since the result depends
// on both. At a screen height of 960 the scale is 0.5, so the default 10 becomes 5 pixels. An
// empty screen uses scale 1.
void UiSystem::UpdateDragThreshold() {
    CanvasScaler reference;  // 1080 x 1920, matched by height
    float scale =
        screenSize_.x > 0.0f && screenSize_.y > 0.0f ? reference.ComputeScaleFactor(screenSize_) : 1.0f;
    events_.SetDragThreshold(dragThresholdReference_ * scale);
}

void UiSystem::SetErrorHandler(rx::ErrorHandler errors) {
    errors_ = std::move(errors);
    events_.SetErrorHandler(errors_);
    for (const auto& canvas : canvases_) {
        canvas->SetErrorHandler(errors_);
    }
}

void UiSystem::LayoutNow() {
    Prune();
    for (const auto& canvas : canvases_) {
        if (canvas->IsRoot()) {
            canvas->LayoutNow();
        }
    }
}

// Lays out first, so that callers work with current rectangles and without destroyed canvases.
// Each root is followed by its separately sorted nested canvases, which then compete with all
// other passes by their own sort order.
std::vector<UiSystem::Pass> UiSystem::Passes() {
    LayoutNow();
    std::vector<Pass> passes;
    for (const auto& canvas : canvases_) {
        if (!canvas->IsRoot()) {
            continue;  // now nested in another tree: drawn with it
        }
        passes.push_back({canvas, canvas->SortOrder()});
        for (auto& nested : canvas->SeparateCanvases()) {
            int order = nested->SortOrder();
            passes.push_back({std::move(nested), order});
        }
    }
    // The sort must be stable: passes with equal order keep the sequence in which they were
    // collected, so a root stays below its nested canvas of the same order and a canvas added
    // later lies on top.
    std::stable_sort(passes.begin(), passes.end(),
                     [](const Pass& a, const Pass& b) { return a.sortOrder < b.sortOrder; });
    return passes;
}

void UiSystem::Update(float deltaTime) {
    Prune();
    // Iterates over a copy, so that canvases added or removed while a tree updates can't
    // invalidate the loop. The copy also keeps each canvas alive until the loop ends.
    auto canvases = canvases_;
    for (const auto& canvas : canvases) {
        if (canvas->IsRoot()) {
            canvas->UpdateTree(deltaTime, errors_);
        }
    }
    LayoutNow();
}

bool UiSystem::PointerDown(int pointerId, core::Vector2 screenPosition) {
    return events_.PointerDown(pointerId, screenPosition);
}

bool UiSystem::PointerMove(int pointerId, core::Vector2 screenPosition) {
    return events_.PointerMove(pointerId, screenPosition);
}

bool UiSystem::PointerUp(int pointerId, core::Vector2 screenPosition) {
    return events_.PointerUp(pointerId, screenPosition);
}

void UiSystem::PointerCancel(int pointerId) {
    events_.PointerCancel(pointerId);
}

bool UiSystem::Wheel(core::Vector2 screenPosition, core::Vector2 delta) {
    return events_.Wheel(screenPosition, delta);
}

bool UiSystem::InsideCameraView(const Canvas& canvas, core::Vector2 screenPosition) const {
    // A world canvas shows only through its camera's viewport, and takes no hits outside it.
    const Canvas* root = canvas.IsRoot() ? &canvas : canvas.RootCanvas();
    if (root == nullptr || root->RenderMode() != CanvasRenderMode::WorldSpace || !root->GetCamera()) {
        return true;
    }
    render::PixelRect view = root->GetCamera()->Viewport();
    // The viewport counts y from the top while screen positions count from the bottom. With a
    // height of 1920, a point at y 1900 becomes 20. The right and lower edges are exclusive, so
    // adjoining viewports never both accept a point.
    float targetY = screenSize_.y - screenPosition.y;
    return screenPosition.x >= static_cast<float>(view.x) && targetY >= static_cast<float>(view.y) &&
           screenPosition.x < static_cast<float>(view.x + view.width) &&
           targetY < static_cast<float>(view.y + view.height);
}

std::shared_ptr<UiElement> UiSystem::Raycast(core::Vector2 screenPosition) {
    auto passes = Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        Canvas& canvas = *pass->canvas;
        if (!canvas.ActiveInHierarchy()) {
            continue;
        }
        if (!InsideCameraView(canvas, screenPosition)) {
            continue;
        }
        auto canvasPoint = canvas.ScreenPointToCanvas(screenPosition);
        if (!canvasPoint) {
            continue;
        }
        // A canvas without a hit lets the search go on to the pass below it, so empty areas of an
        // upper canvas don't block lower ones.
        if (auto hit = canvas.RaycastTree(*canvasPoint, true)) {
            return hit;
        }
    }
    return nullptr;
}

void UiSystem::DrawPass(Canvas& canvas, render::Renderer& renderer) {
    if (!canvas.ActiveInHierarchy()) {
        return;
    }
    auto toTarget = canvas.CanvasToTarget();
    if (!toTarget) {
        return;
    }
    DrawContext context{renderer, text_.get(), *toTarget};
    // A world canvas stays inside its camera's view; a nested pass inside the clips above it.
    std::optional<render::PixelRect> clip;
    const Canvas* root = canvas.IsRoot() ? &canvas : canvas.RootCanvas();
    if (root != nullptr && root->RenderMode() == CanvasRenderMode::WorldSpace && root->GetCamera()) {
        clip = root->GetCamera()->Viewport();
    }
    // The inherited clip is in canvas units and has to be converted to target pixels before it can
    // be intersected with the camera's viewport.
    if (auto inherited = canvas.LaidOutState().clip) {
        render::PixelRect pixels = context.ToPixels(*inherited);
        clip = clip ? render::PixelRect::Intersect(*clip, pixels) : pixels;
    }
    if (clip) {
        // Leaves before the push, so that every PushClipRect here is matched by the PopClipRect
        // after the tree is drawn.
        if (clip->IsEmpty()) {
            return;
        }
        renderer.PushClipRect(*clip);
    }
    canvas.DrawTree(context, true, errors_);
    if (clip) {
        renderer.PopClipRect();
    }
}

void UiSystem::Draw(render::Renderer& renderer) {
    // The size is taken over before Passes lays out, so a resized target affects this very frame.
    SetScreenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
    for (const Pass& pass : Passes()) {
        const Canvas* root = pass.canvas->IsRoot() ? pass.canvas.get() : pass.canvas->RootCanvas();
        if (root != nullptr && root->DrawnByUiSystem()) {
            DrawPass(*pass.canvas, renderer);
        }
    }
}

void UiSystem::DrawCanvas(const std::shared_ptr<Canvas>& canvas, render::Renderer& renderer) {
    if (canvas == nullptr || canvas->IsDestroyed()) {
        return;
    }
    SetScreenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
    // Draws without checking DrawnByUiSystem, and so also serves canvases that Draw skips. Nested
    // canvases follow in the order SeparateCanvases returns them, with no sorting against other
    // canvases.
    canvas->LayoutNow();
    DrawPass(*canvas, renderer);
    for (const auto& nested : canvas->SeparateCanvases()) {
        DrawPass(*nested, renderer);
    }
}

}  // namespace corvalla::platform::ui
