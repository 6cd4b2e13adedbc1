#pragma once

#include <memory>
#include <string>

#include "presentation/ui_kit/IButton.h"

namespace corvalla::presentation::staff {

// The staff tab of the area management panel: the selected staff type's costs, one portrait per
// position, and the hire and fire buttons.
class IStaffManagementTabView {
public:
    virtual ~IStaffManagementTabView() = default;
    virtual std::shared_ptr<ui_kit::IButton> HireButton() const = 0;
    virtual std::shared_ptr<ui_kit::IButton> FireButton() const = 0;
    virtual void SetDailyWageText(const std::string& text) = 0;
    virtual void SetTotalDailyWagesText(const std::string& text) = 0;
    virtual void SetHireCostText(const std::string& text) = 0;
    virtual void SetStaffTypeText(const std::string& text) = 0;
    virtual void SetAttendsToText(const std::string& text) = 0;
    virtual void ShowAttendsToText(bool isShown) = 0;
    // Into every position's portrait.
    virtual void SetStaffSprite(const std::string& spriteName) = 0;
    // Positions from maxAmountOfStaff on are hidden.
    virtual void UpdateVisibleStaffSprites(int maxAmountOfStaff) = 0;
    // Positions below ownedStaff are bright, the others grey.
    virtual void UpdateStaffSprites(int ownedStaff) = 0;
    // The hire button is hidden while the type has its maximum.
    virtual void ShowHasMaxStaff(bool hasMaxStaff) = 0;
};

}  // namespace corvalla::presentation::staff
