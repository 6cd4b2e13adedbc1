#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/staff/StaffType.h"

namespace corvalla::presentation::staff {

// The staff tab's portrait of each staff type (configuration supplied with the scene).
class StaffIconsConfig {
public:
    using IconSetting = std::pair<economy::staff::StaffType, std::string>;

    explicit StaffIconsConfig(std::vector<IconSetting> icons) : icons_(std::move(icons)) {}

    // The first setting's sprite; ArgumentNullError "No icon setting found for staff type: ..."
    // for a type without one.
    const std::string& GetStaffIcon(economy::staff::StaffType type) const;

private:
    std::vector<IconSetting> icons_;
};

}  // namespace corvalla::presentation::staff
