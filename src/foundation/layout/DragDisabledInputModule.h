#pragma once

#include <memory>

#include "foundation/layout/IDragInputEventSystem.h"
#include "platform/core/Vector.h"

namespace corvalla::foundation::layout {

// The primary pointer (mouse button 0 or the first touch) in one frame, in screen pixels.
struct PointerState {
    bool held = false;
    platform::core::Vector2 position;
};

// Stops a press that turns into a world drag (a camera pan) from clicking the interface element
// it started on. The UI event system calls Process once per frame before its own input handling
// and ProcessDrag before its standard drag processing.
//
// debugPanelOpen: a debug build with the debug console's panel open; the module then adds
// nothing to the standard behaviour.
class DragDisabledInputModule {
public:
    // Throws ArgumentNullError without an event system.
    explicit DragDisabledInputModule(std::shared_ptr<IDragInputEventSystem> eventSystem);

    // Released: the module is selected and no drag is under way. Pressed: the press position is
    // remembered, and the press becomes a drag once the pointer is more than dragThresholdPixels
    // away from it.
    void Process(const PointerState& pointer, float dragThresholdPixels, bool debugPanelOpen);

    // During a drag, the element the press started on gets pointer-exit and pointer-up (so it
    // never sees a click) and the drag lets go of every element. True when it did so.
    bool ProcessDrag(bool debugPanelOpen);

    bool IsDragging() const { return dragging_; }
    platform::core::Vector2 DragStartPosition() const { return dragStartPosition_; }

private:
    std::shared_ptr<IDragInputEventSystem> eventSystem_;
    platform::core::Vector2 dragStartPosition_;
    bool dragging_ = false;
    bool wasHeld_ = false;
};

}  // namespace corvalla::foundation::layout
