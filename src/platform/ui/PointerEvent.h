#pragma once

#include <memory>

#include "platform/core/Vector.h"

namespace corvalla::platform::ui {

class UiElement;

// The pointer id the mouse uses. A mouse pointer keeps hovering after its button is released;
// every other id is a touch, which leaves what it touched when it lifts.
inline constexpr int kMousePointerId = -1;

// What a handler learns about a pointer. Positions are screen pixels from the bottom-left corner
// of the render target (y up).
struct PointerEvent {
    int pointerId = kMousePointerId;
    core::Vector2 position;
    core::Vector2 pressPosition;  // where the press began
    core::Vector2 delta;          // movement since the last event of this pointer
    core::Vector2 scrollDelta;    // wheel events only
    bool dragging = false;        // the press has moved past the drag threshold
    bool eligibleForClick = false;
    std::shared_ptr<UiElement> hit;      // the top-most raycast target under the pointer now
    std::shared_ptr<UiElement> pressed;  // the element that took the press
};

}  // namespace corvalla::platform::ui
