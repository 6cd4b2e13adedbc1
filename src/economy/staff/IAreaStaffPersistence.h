#pragma once

#include "economy/staff/StaffType.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::staff {

// One staff type's stored head count, written into its record at once.
class IAreaStaffPersistence {
public:
    virtual ~IAreaStaffPersistence() = default;

    virtual staff::StaffType StaffType() const = 0;
    virtual platform::rx::ReactiveProperty<int>& CurrentStaffCount() = 0;
};

}  // namespace corvalla::economy::staff
