#pragma once

#include "economy/staff/StaffType.h"
#include "foundation/extensions/Range.h"

namespace corvalla::economy::staff {

// The staff design values of each staff type (the AreaStaff design table).
class IAreaStaffData {
public:
    virtual ~IAreaStaffData() = default;

    // From the shift's start minute of the day to its end minute.
    virtual foundation::extensions::Range<float> ShiftRangeMinutes(StaffType staffType) const = 0;
    virtual double DailyWage(StaffType staffType) const = 0;
    virtual double HiringCost(StaffType staffType) const = 0;
    virtual int MaxStaff(StaffType staffType) const = 0;
    virtual int MinStaff(StaffType staffType) const = 0;
    virtual int CommuteMinutes(StaffType staffType) const = 0;
};

}  // namespace corvalla::economy::staff
