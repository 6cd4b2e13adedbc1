#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::ui_kit {

// A HUD bubble that slides in from the screen's edge and out again (the VIP guest's, the night
// skip's); its controller listens to its button and sets its icon by sprite name.
class ISlidingBubbleView {
public:
    virtual ~ISlidingBubbleView() = default;
    virtual std::shared_ptr<IButton> Button() const = 0;
    virtual void SetIcon(const std::string& spriteName) = 0;
    virtual void SlideIn() = 0;
    virtual void SlideOut() = 0;
};

}  // namespace corvalla::presentation::ui_kit
