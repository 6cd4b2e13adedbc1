#pragma once

#include "economy/staff/StaffType.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace corvalla::economy::staff {

// One staff position; the staff spawner brings in a member whose flag turns true while its type
// works.
class IStaffMemberProvider {
public:
    virtual ~IStaffMemberProvider() = default;

    virtual staff::StaffType StaffType() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsHired() const = 0;
};

}  // namespace corvalla::economy::staff
