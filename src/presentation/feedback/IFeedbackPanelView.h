#pragma once

#include <memory>

#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::feedback {

// The panel that asks whether the player wants to write to us; Yes opens a prepared support
// mail (features ask for the panel by this type).
class IFeedbackPanelView : public virtual panels::IPanelView {
public:
    virtual std::shared_ptr<ui_kit::IButton> YesButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> NoButton() const = 0;
};

}  // namespace corvalla::presentation::feedback
