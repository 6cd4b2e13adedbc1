/*
 * Composes the drawn area management panel from a shared frame, an information view and two tabs,
 * and hands the parts out through the panel interface. Each tab's button, icon, title and content
 * are kept together in one record. The Drawn and Reactive accessors give the same objects by their
 * concrete types. The frame and the information view belong to the panel alone; the tab views and
 * buttons are shared with callers.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/area_management/views/AreaManagementInformationView.h"
#include "presentation/area_management/views/AreaUpgradesTabView.h"
#include "presentation/area_management/views/StaffManagementTabView.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::area_management::views {

// The area management panel drawn: the shared panel frame with the area's information, the two
// tab buttons (the selected one wide with its title, the other with its icon) and the tabs.
class AreaManagementPanelView final : public panels::views::PanelView, public IAreaManagementPanelView {
public:
    AreaManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                            std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                            std::shared_ptr<platform::tween::TweenRunner> tweens);

    // Switches the one tabs_ element on or off and leaves the Tab records as they are.
    void SetHasStaff(bool hasStaff) override { tabs_->SetActive(hasStaff); }
    void SetSelectedTabActive(AreaManagementPanelTab tab) override;
    std::shared_ptr<ui_kit::IButton> UpgradesTabButton() const override { return upgrades_.button; }
    // A ReactiveButton converts both to IButton and to UiElement, so the same object serves here
    // as a button and in StaffTabTutorialParent as a plain element.
    std::shared_ptr<ui_kit::IButton> StaffTabButton() const override { return staff_.button; }
    // The information view is owned by this panel, so the reference is good only while the panel
    // lives.
    IAreaManagementInformationView& Information() override { return *information_; }
    std::shared_ptr<components::IAreaUpgradesTabView> UpgradesTab() const override { return upgradesTab_; }
    std::shared_ptr<staff::IStaffManagementTabView> StaffTab() const override { return staffTab_; }
    std::shared_ptr<platform::ui::UiElement> StaffTabTutorialParent() const override { return staff_.button; }
    std::shared_ptr<platform::ui::UiElement> CloseButtonTutorialParent() const override {
        return frame_->CloseButton();
    }
    // The staff tab's own hire button, the same object that its HireButton gives out as an
    // IButton.
    std::shared_ptr<platform::ui::UiElement> HireTutorialParent() const override { return staffTab_->Hire(); }
    std::shared_ptr<platform::ui::UiElement> UpgradeTutorialParent() const override {
        return upgradesTab_->UpgradeButton();
    }

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    const AreaManagementInformationView& DrawnInformation() const { return *information_; }
    const std::shared_ptr<AreaUpgradesTabView>& DrawnUpgradesTab() const { return upgradesTab_; }
    const std::shared_ptr<StaffManagementTabView>& DrawnStaffTab() const { return staffTab_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& UpgradesTabReactiveButton() const {
        return upgrades_.button;
    }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& StaffTabReactiveButton() const {
        return staff_.button;
    }
    const std::shared_ptr<platform::ui::UiElement>& Tabs() const { return tabs_; }

private:
    // One tab's widgets kept together, so MakeTab can return them in one value and SetTabSelected
    // can work on either tab with the same code.
    struct Tab {
        std::shared_ptr<ui_kit::views::ReactiveButton> button;
        std::shared_ptr<platform::ui::Image> icon;
        std::shared_ptr<platform::ui::Label> title;
        std::shared_ptr<platform::ui::UiElement> content;
    };

    // Takes over a frame that was built beforehand; being private, only the class itself can start
    // construction this way.
    AreaManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                            std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                            std::shared_ptr<platform::tween::TweenRunner> tweens,
                            std::unique_ptr<panels::views::PanelFrame> frame);
    Tab MakeTab(const std::string& name, float x, std::string_view icon, const std::string& title);
    void SetTabSelected(Tab& tab, bool selected);

    // Members are released in reverse order, so the tabs and the information view let go before
    // the frame, and the UI system goes last.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::unique_ptr<AreaManagementInformationView> information_;
    std::shared_ptr<platform::ui::UiElement> tabs_;
    std::shared_ptr<platform::ui::UiElement> tabContents_;
    Tab upgrades_;
    Tab staff_;
    std::shared_ptr<AreaUpgradesTabView> upgradesTab_;
    std::shared_ptr<StaffManagementTabView> staffTab_;
};

}  // namespace corvalla::presentation::area_management::views
