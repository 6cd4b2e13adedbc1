#pragma once

#include <memory>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::management {

// The office's button in the world that opens the build panel, with its bobbing alert bubble.
class IOpenManagementPanelView {
public:
    virtual ~IOpenManagementPanelView() = default;
    virtual std::shared_ptr<ui_kit::IButton> OpenButton() const = 0;
    // Shown and bobbing from its start, or paused where it is and hidden.
    virtual void ShowBubble(bool show) = 0;
};

}  // namespace corvalla::presentation::management
