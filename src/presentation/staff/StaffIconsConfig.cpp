/*
 * Finds a staff type's sprite by scanning the configured pairs in order, so the first of any
 * duplicates wins and a type without a pair ends in an exception.
 */
#include "presentation/staff/StaffIconsConfig.h"

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::staff {

// The returned reference points into icons_, so it must not outlive this config.
const std::string& StaffIconsConfig::GetStaffIcon(economy::staff::StaffType type) const {
    for (const auto& [staffType, sprite] : icons_) {
        if (staffType == type) {
            return sprite;
        }
    }
    throw platform::core::ArgumentNullError(
        "No icon setting found for staff type: " +
        foundation::extensions::EnumHelper<economy::staff::StaffType>::Name(type));
}

}  // namespace corvalla::presentation::staff
