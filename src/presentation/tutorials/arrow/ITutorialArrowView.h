#pragma once

#include <memory>

#include "platform/core/Vector.h"
#include "presentation/tutorials/arrow/ArrowSpace.h"
#include "presentation/tutorials/arrow/InputBlockerState.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::tutorials::arrow {

// The tutorial arrow drawn: a canvas arrow and a world arrow, one shown at a time, each bouncing
// over an input hole of the given size, and the screen's input blocker.
class ITutorialArrowView {
public:
    virtual ~ITutorialArrowView() = default;

    // Hides both arrows and shows the one of that space pointing at the position (a world point
    // for the world arrow). ArgumentOutOfRangeError "arrowSpace" for another space.
    virtual void ShowArrowAt(platform::core::Vector3 position, ArrowSpace arrowSpace,
                             platform::core::Vector2 size) = 0;
    // Hides both arrows and hangs the canvas arrow, centred, under the UI element.
    virtual void ParentCanvasArrowTo(const std::shared_ptr<platform::ui::UiElement>& parent,
                                     platform::core::Vector2 size) = 0;
    // Hides both arrows; a canvas arrow hung under another element goes back to its own place.
    virtual void HideArrows() = 0;
    virtual void SetInputBlocker(InputBlockerState state) = 0;
};

}  // namespace corvalla::presentation::tutorials::arrow
