#pragma once

#include <memory>

#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::rate_us {

// The rate-us question's panel (features ask for it by this type).
class IRateUsPanelView : public virtual panels::IPanelView {
public:
    virtual std::shared_ptr<ui_kit::IButton> YesButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> NoButton() const = 0;
};

}  // namespace corvalla::presentation::rate_us
