#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/Vector.h"
#include "platform/rx/ErrorHandler.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiElement.h"

namespace corvalla::platform::ui {

// Turns pointer input into UI events. For each pointer (the mouse, or one touch per id):
// - the hit element is the top-most raycast target under it (the raycaster decides; the UI
//   system walks canvases by sort order and elements in reverse draw order);
// - each event goes to the hit element or its nearest ancestor with the handler; a hit element
//   without any handler still stops the pointer (a blocker);
// - enter and exit follow the hit element and its ancestors as the pointer moves (a touch
//   enters on press and exits on release);
// - down goes to the press target; once the pointer has moved DragThreshold pixels from where it
//   pressed (at once for drag handlers that skip the threshold) the press becomes a drag: the
//   pressed element gets its pointer-up, no click will follow, and the nearest drag handler
//   under the press gets begin-drag, drag on each move, end-drag on release;
// - up goes to the press target wherever the pointer is released; click follows only when no
//   drag happened and the release is over the same click handler that was pressed.
// Positions are screen pixels from the bottom-left. An exception thrown by a handler is
// reported through the error handler and the event goes on. Handlers must not feed pointer
// events back into the event system (such calls are refused and reported).
class EventSystem {
public:
    using Raycaster = std::function<std::shared_ptr<UiElement>(core::Vector2 screenPoint)>;

    explicit EventSystem(Raycaster raycaster);

    // Screen pixels a press must move before it becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels);
    void SetErrorHandler(rx::ErrorHandler errors) { errors_ = std::move(errors); }

    // Each returns whether the UI took the event: the pointer is over a raycast target, or the
    // press it belongs to began on one. What the UI did not take belongs to the world.
    bool PointerDown(int pointerId, core::Vector2 position);
    bool PointerMove(int pointerId, core::Vector2 position);
    bool PointerUp(int pointerId, core::Vector2 position);
    // Ends a press without a click (a cancelled touch, a lost window focus).
    void PointerCancel(int pointerId);
    bool Wheel(core::Vector2 position, core::Vector2 delta);

    bool IsPointerOverUi(core::Vector2 position) const { return raycaster_(position) != nullptr; }
    bool IsPointerDown(int pointerId) const;
    bool IsDragging(int pointerId) const;
    std::shared_ptr<UiElement> PressedElement(int pointerId) const;
    std::shared_ptr<UiElement> HoveredElement(int pointerId) const;

private:
    struct Pointer {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool pressedOverUi = false;
        core::Vector2 position;
        core::Vector2 pressPosition;
        std::weak_ptr<UiElement> hovered;
        std::weak_ptr<UiElement> pressTarget;
        std::weak_ptr<UiElement> upTarget;
        std::weak_ptr<UiElement> clickTarget;
        std::weak_ptr<UiElement> dragTarget;
    };

    PointerEvent MakeEvent(int pointerId, const Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                           core::Vector2 delta) const;
    void UpdateHover(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                     core::Vector2 delta);
    void BeginDrag(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit,
                   core::Vector2 delta);
    void Release(int pointerId, Pointer& pointer, const std::shared_ptr<UiElement>& hit, core::Vector2 delta,
                 bool allowClick);
    bool Enter(const char* operation);

    template <class Handler, class Method>
    void Send(const std::shared_ptr<UiElement>& target, Method method, const PointerEvent& event,
              bool evenIfInactive = false);

    Raycaster raycaster_;
    rx::ErrorHandler errors_;
    float dragThreshold_ = 10.0f;
    std::map<int, Pointer> pointers_;
    bool dispatching_ = false;
};

}  // namespace corvalla::platform::ui
