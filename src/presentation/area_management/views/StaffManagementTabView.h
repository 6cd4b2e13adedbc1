/*
 * Declares the staff tab as thin setters over labels, buttons and a fixed row of portraits. It
 * computes no wages or counts; callers pass finished texts and numbers, and the tab only displays
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/staff/IStaffManagementTabView.h"
#include "presentation/ui_kit/views/ButtonView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::area_management::views {

// The staff tab drawn: the staff type's name, one portrait per position, the wages and the hire
// and fire buttons.
class StaffManagementTabView final : public staff::IStaffManagementTabView {
public:
    // Upper limit for drawn portraits, not for staff: larger counts are accepted and affect all
    // six.
    static constexpr int kPositions = 6;
    // Dim and partly transparent, so a free position looks different from a taken one, which is
    // white.
    static constexpr platform::core::Color kFreePosition{0.45f, 0.45f, 0.45f, 0.6f};

    StaffManagementTabView(platform::ui::UiElement& parent,
                           std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets);

    std::shared_ptr<ui_kit::IButton> HireButton() const override { return hire_; }
    std::shared_ptr<ui_kit::IButton> FireButton() const override { return fire_; }
    void SetDailyWageText(const std::string& text) override { dailyWage_->SetText(text); }
    void SetTotalDailyWagesText(const std::string& text) override { totalWages_->SetText(text); }
    void SetHireCostText(const std::string& text) override { hireCost_->SetText(text); }
    void SetStaffTypeText(const std::string& text) override { staffType_->SetText(text); }
    void SetAttendsToText(const std::string& text) override { attendsTo_->SetText(text); }
    // Changes only visibility, so the text can be set before or after.
    void ShowAttendsToText(bool isShown) override { attendsTo_->SetActive(isShown); }
    void SetStaffSprite(const std::string& spriteName) override;
    // Counts allowed positions, where UpdateStaffSprites counts those taken; the first changes
    // visibility, the second colour.
    void UpdateVisibleStaffSprites(int maxAmountOfStaff) override;
    void UpdateStaffSprites(int ownedStaff) override;
    // Inverted: true hides the hire button. The fire button isn't affected.
    void ShowHasMaxStaff(bool hasMaxStaff) override { hire_->SetActive(!hasMaxStaff); }

    const std::shared_ptr<platform::ui::UiElement>& Root() const { return root_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Hire() const { return hire_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Fire() const { return fire_; }
    const std::vector<std::shared_ptr<platform::ui::Image>>& Portraits() const { return portraits_; }

private:
    // Still needed after construction, as SetStaffSprite finds sprites by name through it.
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::ui::UiElement> root_;
    std::shared_ptr<platform::ui::Label> staffType_;
    std::shared_ptr<platform::ui::Label> dailyWage_;
    std::shared_ptr<platform::ui::Label> totalWages_;
    std::shared_ptr<platform::ui::Label> hireCost_;
    std::shared_ptr<platform::ui::Label> attendsTo_;
    // Filled only in the constructor, so index i stays position i.
    std::vector<std::shared_ptr<platform::ui::Image>> portraits_;
    std::shared_ptr<ui_kit::views::ReactiveButton> hire_;
    std::shared_ptr<ui_kit::views::ReactiveButton> fire_;
    // Declared after the buttons, so the looks are destroyed before the tab lets go of the buttons
    // they were given.
    std::unique_ptr<ui_kit::views::ButtonView> hireLook_;
    std::unique_ptr<ui_kit::views::ButtonView> fireLook_;
};

}  // namespace corvalla::presentation::area_management::views
