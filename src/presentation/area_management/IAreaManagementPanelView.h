#pragma once

#include <memory>

#include "presentation/area_management/AreaManagementPanelTab.h"
#include "presentation/area_management/IAreaManagementInformationView.h"
#include "presentation/components/IAreaUpgradesTabView.h"
#include "presentation/panels/IPanelView.h"
#include "presentation/staff/IStaffManagementTabView.h"
#include "presentation/ui_kit/IButton.h"

namespace corvalla::platform::ui {
class UiElement;
}

namespace corvalla::presentation::area_management {

// The area management panel (a panel of the panel framework; features ask for it by this type):
// the area's information above an upgrades tab and a staff tab.
class IAreaManagementPanelView : public virtual panels::IPanelView {
public:
    // Shows or hides the tab buttons (an area without staff shows only its upgrades).
    virtual void SetHasStaff(bool hasStaff) = 0;
    // Throws ArgumentOutOfRangeError("tab") for a value that names no tab.
    virtual void SetSelectedTabActive(AreaManagementPanelTab tab) = 0;
    virtual std::shared_ptr<ui_kit::IButton> UpgradesTabButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> StaffTabButton() const = 0;
    virtual IAreaManagementInformationView& Information() = 0;
    virtual std::shared_ptr<components::IAreaUpgradesTabView> UpgradesTab() const = 0;
    virtual std::shared_ptr<staff::IStaffManagementTabView> StaffTab() const = 0;
    // Where the tutorial's arrow hangs: the staff tab's button, the panel's close button, the
    // staff tab's hire button and the upgrades tab's upgrade button.
    virtual std::shared_ptr<platform::ui::UiElement> StaffTabTutorialParent() const = 0;
    virtual std::shared_ptr<platform::ui::UiElement> CloseButtonTutorialParent() const = 0;
    virtual std::shared_ptr<platform::ui::UiElement> HireTutorialParent() const = 0;
    virtual std::shared_ptr<platform::ui::UiElement> UpgradeTutorialParent() const = 0;
};

}  // namespace corvalla::presentation::area_management
