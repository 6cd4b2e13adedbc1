#pragma once

#include "platform/core/Vector.h"
#include "platform/engine/TouchPhase.h"

namespace corvalla::platform::engine {

// One finger on the screen, as seen in the current frame. Positions are screen pixels from the
// bottom-left corner of the render target (y up), the space the camera and the UI work in.
struct Touch {
    // Small and stable for the life of the touch: the lowest number no other live touch uses,
    // so the first finger down is 0 while it stays down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    core::Vector2 position;
    // Movement since the previous frame (zero in the frame the touch began).
    core::Vector2 deltaPosition;
    // Where the finger went down.
    core::Vector2 pressPosition;
};

}  // namespace corvalla::platform::engine
