/*
 * Assembles the panel inside a shared frame: the information head on top, a row of two tab buttons
 * below it and the tab contents in the remaining space. Construction runs in two steps, because
 * the base class needs the frame's behaviour before any member exists. Both tab contents are built
 * at once and stay in memory; switching only toggles which one is active and how its button looks.
 */
#include "presentation/area_management/views/AreaManagementPanelView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::area_management::views {

using platform::ui::RectTransform;
using shell::services::localization::LocalizationService;

namespace {

// These two heights place everything below the head: the tab row sits at y = -420 - 10 = -430, and
// the contents are inset by 420 + 110 + 20 = 550.
constexpr float kInformationHeight = 420.0f;
constexpr float kTabsHeight = 110.0f;

}  // namespace

// Makes the frame first and passes it on to the private constructor. The pointers are copied, not
// moved, because the order in which arguments are evaluated is not fixed and the frame expression
// dereferences ui and widgets.
AreaManagementPanelView::AreaManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                                 std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                                 std::shared_ptr<platform::tween::TweenRunner> tweens)
    : AreaManagementPanelView(ui, widgets, tweens,
                              std::make_unique<panels::views::PanelFrame>(
                                  *ui, *widgets, tweens, "AreaManagementPanel", std::string_view{})) {}

// The base is initialized before the members, so it reads the behaviour from the frame parameter
// while that still owns the frame; only then does frame_ take it over.
AreaManagementPanelView::AreaManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                                 std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                                 std::shared_ptr<platform::tween::TweenRunner> tweens,
                                                 std::unique_ptr<panels::views::PanelFrame> frame)
    : PanelView("AreaManagementPanel", frame->Behaviour()),
      ui_(std::move(ui)),
      widgets_(std::move(widgets)),
      frame_(std::move(frame)) {
    auto& content = frame_->Content();
    // Passing the frame's title label makes the area's name appear as the panel's title. The
    // builder comes from widgets_, as the parameter of that purpose has been moved from.
    information_ = std::make_unique<AreaManagementInformationView>(content, widgets_, std::move(tweens),
                                                                   frame_->Title());
    tabs_ = content.CreateChild<platform::ui::UiElement>("Tabs");
    tabs_->SetTransform(
        RectTransform::At({0.5f, 1.0f}, {920.0f, kTabsHeight}, {0.0f, -kInformationHeight - 10.0f}));
    // The offsets are 460 apart and each button is 440 wide, which leaves a gap of 20 between
    // them.
    upgrades_ = MakeTab("UpgradesTab", -230.0f, "icon/upgrade", LocalizationService::UpgradesTabTitle());
    staff_ = MakeTab("StaffTab", 230.0f, "icon/staff", LocalizationService::StaffTabTitle());
    tabContents_ = content.CreateChild<platform::ui::UiElement>("TabContents");
    tabContents_->SetTransform(
        RectTransform::Stretch(0.0f, 0.0f, 0.0f, kInformationHeight + kTabsHeight + 20.0f));
    upgradesTab_ = std::make_shared<AreaUpgradesTabView>(*tabContents_, widgets_);
    staffTab_ = std::make_shared<StaffManagementTabView>(*tabContents_, widgets_);
    // MakeTab leaves content unset because the contents are built later. Both must be assigned
    // before the first SetSelectedTabActive, which dereferences them.
    upgrades_.content = upgradesTab_->Root();
    staff_.content = staffTab_->Root();
    // Brings both tabs into a consistent state, since MakeTab leaves icon and title both visible.
    SetSelectedTabActive(AreaManagementPanelTab::Upgrades);
}

AreaManagementPanelView::Tab AreaManagementPanelView::MakeTab(const std::string& name, float x,
                                                              std::string_view icon,
                                                              const std::string& title) {
    Tab tab;
    tab.button =
        widgets_->AddButton(*tabs_, name, RectTransform::At({0.5f, 0.5f}, {440.0f, kTabsHeight}, {x, 0.0f}),
                            "panel/tab_inactive");
    tab.icon = widgets_->AddImage(*tab.button, "Icon", RectTransform::At({0.5f, 0.5f}, {80.0f, 80.0f}), icon);
    tab.title = widgets_->AddLabel(*tab.button, "Title", RectTransform::Stretch(10.0f, 5.0f, 10.0f, 5.0f),
                                   46.0f, ui_kit::views::WidgetBuilder::kBrown, true);
    tab.title->SetText(title);
    return tab;
}

// A selected tab shows its title and content; an unselected one shows its icon instead of the
// title.
void AreaManagementPanelView::SetTabSelected(Tab& tab, bool selected) {
    tab.content->SetActive(selected);
    tab.button->SetSprite(widgets_->Sprite(selected ? "panel/tab_active" : "panel/tab_inactive"));
    tab.icon->SetActive(!selected);
    tab.title->SetActive(selected);
}

// Each case sets both tabs, so one is selected and the other is not, whatever was selected before.
void AreaManagementPanelView::SetSelectedTabActive(AreaManagementPanelTab tab) {
    switch (tab) {
        case AreaManagementPanelTab::Upgrades:
            SetTabSelected(upgrades_, true);
            SetTabSelected(staff_, false);
            return;
        case AreaManagementPanelTab::Staff:
            SetTabSelected(staff_, true);
            SetTabSelected(upgrades_, false);
            return;
    }
    // Reached only by a value cast from outside the enum, such as 2; neither tab has been changed
    // at that point.
    throw platform::core::ArgumentOutOfRangeError("tab");
}

}  // namespace corvalla::presentation::area_management::views
