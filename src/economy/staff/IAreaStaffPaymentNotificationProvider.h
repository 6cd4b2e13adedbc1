#pragma once

#include <utility>

#include "economy/staff/StaffType.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::staff {

// The wages paid at shift ends, for the HUD's cash toasts.
class IAreaStaffPaymentNotificationProvider {
public:
    virtual ~IAreaStaffPaymentNotificationProvider() = default;
    // (type, amount paid) for each type paid at a shift end; amount > 0.
    virtual platform::rx::Observable<std::pair<StaffType, double>> OnPayedWagesByStaff() const = 0;
};

}  // namespace corvalla::economy::staff
