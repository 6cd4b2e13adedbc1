#pragma once

#include <array>

namespace corvalla::presentation::management {

// The build panel's categories; only Build has items.
enum class ManagementCategoryType : int {
    Build = 1,
    Staff = 2,
    Statistics = 3,
};

inline constexpr std::array<ManagementCategoryType, 3> kManagementCategoryTypes = {
    ManagementCategoryType::Build, ManagementCategoryType::Staff, ManagementCategoryType::Statistics};

}  // namespace corvalla::presentation::management
