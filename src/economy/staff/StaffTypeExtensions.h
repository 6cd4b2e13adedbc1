#pragma once

#include <string>

#include "actors/waypoints/WorldLocation.h"
#include "economy/staff/StaffType.h"
#include "platform/core/Errors.h"
#include "world/AreaType.h"

namespace corvalla::economy::staff {

// Where each staff type works and enters. A value outside the enumeration throws
// ArgumentOutOfRangeError naming "staffType".
namespace StaffTypeExtensions {

// Waiter - Dining, Cleaner - Cleaning, Chef - Kitchen, Host - Lobby.
inline world::AreaType ToAreaType(StaffType staffType) {
    switch (staffType) {
        case StaffType::Waiter:
            return world::AreaType::Dining;
        case StaffType::Cleaner:
            return world::AreaType::Cleaning;
        case StaffType::Chef:
            return world::AreaType::Kitchen;
        case StaffType::Host:
            return world::AreaType::Lobby;
    }
    throw platform::core::ArgumentOutOfRangeError(
        "staffType", "No area for staff type " + std::to_string(static_cast<int>(staffType)));
}

// The place where the type's actors walk in.
inline actors::waypoints::WorldLocation ToStaffEntryPoint(StaffType staffType) {
    using actors::waypoints::WorldLocation;
    switch (staffType) {
        case StaffType::Waiter:
            return WorldLocation::StaffEntryDining;
        case StaffType::Cleaner:
            return WorldLocation::StaffEntryCleaning;
        case StaffType::Chef:
            return WorldLocation::StaffEntryKitchen;
        case StaffType::Host:
            return WorldLocation::StaffEntryLobby;
    }
    throw platform::core::ArgumentOutOfRangeError(
        "staffType", "No entry point for staff type " + std::to_string(static_cast<int>(staffType)));
}

}  // namespace StaffTypeExtensions

}  // namespace corvalla::economy::staff
