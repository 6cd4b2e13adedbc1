#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::tutorials::dialog {

// The tutorial's speech bubble drawn: its text, the text bubble's opacity and the Continue button.
class ITutorialDialogView {
public:
    virtual ~ITutorialDialogView() = default;

    virtual std::shared_ptr<ui_kit::IButton> ContinueButton() const = 0;
    // Shows or hides the dialog; shown, its small arrow bounces from the start.
    virtual void SetIsVisible(bool visible) = 0;
    virtual void SetTutorialText(const std::string& text) = 0;
    virtual float TextBubbleAlpha() const = 0;
    virtual void SetTextBubbleAlpha(float alpha) = 0;
};

}  // namespace corvalla::presentation::tutorials::dialog
