/*
 * Describes the staff table for generic code: the row type, the column names tied to its fields,
 * the table's name and the field that keys it. The rows themselves are held in Params.
 */
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "shell/design/DesignColumn.h"

namespace corvalla::shell::design {

// Hiring cost, daily wage, head counts and shift window of each staff type, keyed by StaffType.
struct AreaStaffEntity {
    struct Param {
        int StaffType = 0;
        double HireCost = 0.0;
        double DailyWage = 0.0;
        int MinStaff = 0;
        int MaxStaff = 0;
        int StartShiftAtMinute = 0;
        int EndShiftAtMinute = 0;
        int CommuteMinutes = 0;

        // A new field needs an entry here too, since code that goes by this list cannot see it
        // otherwise.
        static constexpr auto Columns() {
            return std::tuple{Column("StaffType", &Param::StaffType),
                              Column("HireCost", &Param::HireCost),
                              Column("DailyWage", &Param::DailyWage),
                              Column("MinStaff", &Param::MinStaff),
                              Column("MaxStaff", &Param::MaxStaff),
                              Column("StartShiftAtMinute", &Param::StartShiftAtMinute),
                              Column("EndShiftAtMinute", &Param::EndShiftAtMinute),
                              Column("CommuteMinutes", &Param::CommuteMinutes)};
        }
    };

    static constexpr std::string_view Name = "AreaStaffEntity";
    // This is a pointer to member, not a value, so a row's key is read as row.*Key.
    static constexpr auto Key = &Param::StaffType;

    std::vector<Param> Params;
};

}  // namespace corvalla::shell::design
