#pragma once

#include <memory>
#include <string>

#include "presentation/panels/IPanelView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::time_skip {

// The night skip's offer panel (a panel of the panel framework; the HUD's bubble asks for it by
// this type): the title, the prompt, the video button with its call to action, and "No, thanks".
class ITimeSkipPanelView : public virtual panels::IPanelView {
public:
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetPrompt(const std::string& text) = 0;
    virtual void SetCallToAction(const std::string& text) = 0;
    virtual std::shared_ptr<ui_kit::IButton> YesButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> NoButton() const = 0;
};

}  // namespace corvalla::presentation::time_skip
