#pragma once

#include "economy/staff/StaffType.h"
#include "foundation/extensions/Range.h"

namespace corvalla::economy::staff {

// The staff design values per staff type. A type without a row throws KeyNotFoundError.
class IAreaStaffData {
public:
    virtual ~IAreaStaffData() = default;

    // The shift in minutes of the day: From the start, To the end (both included).
    virtual const foundation::extensions::Range<float>& ShiftRangeMinutes(StaffType staffType) const = 0;
    virtual double DailyWage(StaffType staffType) const = 0;
    virtual double HiringCost(StaffType staffType) const = 0;
    virtual int MaxStaff(StaffType staffType) const = 0;
    virtual int MinStaff(StaffType staffType) const = 0;
    // How many minutes before the shift the type's staff walk in.
    virtual int CommuteMinutes(StaffType staffType) const = 0;
};

}  // namespace corvalla::economy::staff
