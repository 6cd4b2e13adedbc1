#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "economy/staff/StaffType.h"
#include "platform/core/Errors.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "world/AreaType.h"

namespace corvalla::economy::staff {

// Which staff works in an area, and the area's cost icon.
namespace AreaTypeExtensions {

// Areas that the build panel shows as coming soon.
inline constexpr std::array<world::AreaType, 2> ComingSoonAreas = {world::AreaType::Parking,
                                                                   world::AreaType::MilkshakeBar};

// Dining - Waiter, Cleaning - Cleaner, Kitchen - Chef, Lobby - Host; other areas have no staff
// type and throw ArgumentOutOfRangeError naming "areaType".
inline StaffType ToStaffType(world::AreaType areaType) {
    switch (areaType) {
        case world::AreaType::Dining:
            return StaffType::Waiter;
        case world::AreaType::Cleaning:
            return StaffType::Cleaner;
        case world::AreaType::Kitchen:
            return StaffType::Chef;
        case world::AreaType::Lobby:
            return StaffType::Host;
        default:
            throw platform::core::ArgumentOutOfRangeWithValue("areaType", static_cast<int>(areaType));
    }
}

// False for the power room and the restroom, true for every other value.
constexpr bool HasStaff(world::AreaType areaType) {
    return areaType != world::AreaType::Power && areaType != world::AreaType::Bathroom;
}

constexpr bool IsComingSoon(world::AreaType areaType) {
    return std::find(ComingSoonAreas.begin(), ComingSoonAreas.end(), areaType) != ComingSoonAreas.end();
}

// The inline sprite tag of the area's costs; only Dining, Cleaning, Kitchen, Parking and Lobby
// have one, other areas throw ArgumentOutOfRangeError naming "areaType".
inline std::string_view ToCostsInlineSprite(world::AreaType areaType) {
    using presentation::ui_kit::InLineSprite;
    switch (areaType) {
        case world::AreaType::Dining:
            return InLineSprite::BoothCosts;
        case world::AreaType::Cleaning:
            return InLineSprite::CleaningCosts;
        case world::AreaType::Kitchen:
            return InLineSprite::KitchenCosts;
        case world::AreaType::Parking:
            return InLineSprite::ParkingCosts;
        case world::AreaType::Lobby:
            return InLineSprite::LobbyCosts;
        default:
            throw platform::core::ArgumentOutOfRangeWithValue("areaType", static_cast<int>(areaType));
    }
}

}  // namespace AreaTypeExtensions

}  // namespace corvalla::economy::staff
