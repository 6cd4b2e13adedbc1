#pragma once

#include <memory>

#include "presentation/management/IManagerPanelCategoryView.h"
#include "presentation/management/ManagementCategoryType.h"
#include "presentation/panels/IPanelView.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::management {

// The build panel (a panel of the panel framework; features ask for it by this type).
class IManagementPanelView : public virtual panels::IPanelView {
public:
    // Throws ArgumentOutOfRangeError("type") for a category the view lacks.
    virtual std::shared_ptr<IManagerPanelCategoryView> GetCategoryView(ManagementCategoryType type) const = 0;
    virtual void SetSelectedCategoryVisible(ManagementCategoryType type) = 0;
    // Where the tutorial's arrow hangs to point at the panel's close button.
    virtual std::shared_ptr<platform::ui::UiElement> CloseButtonTutorialAnchor() const = 0;
};

}  // namespace corvalla::presentation::management
