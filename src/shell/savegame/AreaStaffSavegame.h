/*
 * Holds one staff record and names its two fields for saving; AllAreaStaffSavegame keeps a list of
 * these.
 */
#pragma once

#include <tuple>

#include "economy/staff/StaffType.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// How many staff of one type are hired.
struct AreaStaffSavegame {
    // The braces value-initialise the type, so a default record never holds an indeterminate
    // value.
    economy::staff::StaffType StaffType{};
    int CurrentStaffCount = 0;

    static constexpr auto Fields() {
        return std::tuple{json::Field("StaffType", &AreaStaffSavegame::StaffType),
                          json::Field("CurrentStaffCount", &AreaStaffSavegame::CurrentStaffCount)};
    }

    bool operator==(const AreaStaffSavegame&) const = default;
};

}  // namespace corvalla::shell::savegame
