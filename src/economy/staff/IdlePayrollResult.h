#pragma once

#include <map>
#include <utility>

#include "economy/staff/StaffType.h"
#include "foundation/extensions/EnumHelper.h"

namespace corvalla::economy::staff {

// The wages paid over a time away.
class IdlePayrollResult {
public:
    IdlePayrollResult(double totalWageAmount, std::map<StaffType, int> staffFired)
        : totalWageAmount_(totalWageAmount), staffFired_(std::move(staffFired)) {}

    // Nothing paid, and every staff type at 0 quits.
    static IdlePayrollResult Empty() {
        std::map<StaffType, int> staffFired;
        for (StaffType type : foundation::extensions::EnumHelper<StaffType>::Iterator()) {
            staffFired.emplace(type, 0);
        }
        return {0.0, std::move(staffFired)};
    }

    // The wages actually deducted over all days and types.
    double TotalWageAmount() const { return totalWageAmount_; }
    // How many of each type quit.
    const std::map<StaffType, int>& StaffFired() const { return staffFired_; }

private:
    double totalWageAmount_;
    std::map<StaffType, int> staffFired_;
};

}  // namespace corvalla::economy::staff
