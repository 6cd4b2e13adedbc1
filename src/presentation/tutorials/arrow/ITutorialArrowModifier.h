#pragma once

#include <memory>

#include "platform/core/Vector.h"
#include "presentation/tutorials/arrow/ArrowSize.h"
#include "presentation/tutorials/arrow/ArrowSpace.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::tutorials::arrow {

// What the tutorial's steps do with the arrow and the input blocker.
class ITutorialArrowModifier {
public:
    virtual ~ITutorialArrowModifier() = default;

    // Points at a position in the given space.
    virtual void ShowAt(platform::core::Vector3 position, ArrowSpace space, ArrowSize size) = 0;
    // Hangs the canvas arrow under a UI element (not null).
    virtual void ShowAt(std::shared_ptr<platform::ui::UiElement> parent, ArrowSize size) = 0;
    virtual void HideArrows() = 0;
    // While input is blocked, the screen is blocked except where an arrow shows.
    virtual void BlockInput() = 0;
    virtual void AllowInput() = 0;
};

}  // namespace corvalla::presentation::tutorials::arrow
