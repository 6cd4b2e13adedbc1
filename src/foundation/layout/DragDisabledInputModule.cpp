/*
 * Tells a press from a drag by how far the held pointer has moved, and takes the pressed element
 * out of play once it is a drag. Process keeps the state in dragging_ and ProcessDrag acts on it,
 * so Process has to come first in a frame.
 */
#include "foundation/layout/DragDisabledInputModule.h"

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

using platform::core::Vector2;

DragDisabledInputModule::DragDisabledInputModule(std::shared_ptr<IDragInputEventSystem> eventSystem)
    : eventSystem_(std::move(eventSystem)) {
    if (!eventSystem_) {
        throw platform::core::ArgumentNullError("eventSystem");
    }
}

void DragDisabledInputModule::Process(const PointerState& pointer, float dragThresholdPixels,
                                      bool debugPanelOpen) {
    // The press position is taken even under the debug panel, so closing the panel mid-press
    // does not measure the drag from an old press.
    const bool pressedNow = pointer.held && !wasHeld_;
    wasHeld_ = pointer.held;
    if (pressedNow) {
        dragStartPosition_ = pointer.position;
    }
    if (debugPanelOpen) {
        return;
    }
    if (!pointer.held) {
        eventSystem_->SelectModule();
        dragging_ = false;
        return;
    }
    // With a threshold of 10, a pointer exactly 10 pixels away is still a press. Moving back does
    // not end a drag.
    if (!dragging_ && Vector2::Distance(pointer.position, dragStartPosition_) > dragThresholdPixels) {
        dragging_ = true;
    }
}

bool DragDisabledInputModule::ProcessDrag(bool debugPanelOpen) {
    if (!dragging_ || debugPanelOpen) {
        return false;
    }
    // The events must go out before the targets are released, because releasing makes the module
    // the selection and the pressed element could no longer be reached.
    if (eventSystem_->HasForeignSelection()) {
        eventSystem_->SendExitAndUpToSelection();
    }
    eventSystem_->ReleaseDragTargets();
    return true;
}

}  // namespace corvalla::foundation::layout
