#pragma once

#include <memory>

#include "economy/staff/StaffMemberBundle.h"
#include "economy/staff/StaffType.h"
#include "foundation/extensions/Range.h"
#include "platform/rx/IReadOnlyReactiveCollection.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::staff {

// One staff type: its head count, costs, shift window and positions.
class IAreaStaffProvider {
public:
    virtual ~IAreaStaffProvider() = default;

    // The game time is inside the shift window (both ends included).
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsWorking() const = 0;
    // The commute has begun and the shift is not over.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanGoToWork() const = 0;
    // The stored head count itself.
    virtual const platform::rx::IReadOnlyReactiveProperty<int>& HiredStaff() const = 0;
    // Hired < MaxStaff and the cash covers HiringCost.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanHire() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& HasMaxStaff() const = 0;
    // Hired > MinStaff.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& CanFire() const = 0;
    virtual staff::StaffType StaffType() const = 0;
    // The MaxStaff positions; member i is hired exactly when i < hired count.
    virtual const platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<StaffMemberBundle>>&
    StaffMembers() const = 0;
    virtual double HiringCost() const = 0;
    // Per hired member.
    virtual double DailyWage() const = 0;
    // DailyWage x the current head count.
    virtual double TotalWage() const = 0;
    virtual int MaxStaff() const = 0;
    virtual const foundation::extensions::Range<float>& ShiftRangeMinutes() const = 0;
    // Not working, and the current minute is before the shift start / after the shift end.
    virtual bool IsBeforeShift() const = 0;
    virtual bool IsAfterShift() const = 0;
};

}  // namespace corvalla::economy::staff
