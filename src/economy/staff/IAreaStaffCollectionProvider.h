#pragma once

#include <map>
#include <memory>
#include <utility>

#include "economy/staff/AreaStaffBundle.h"
#include "economy/staff/IdlePayrollResult.h"
#include "economy/staff/StaffType.h"
#include "platform/rx/Observable.h"
#include "world/AreaType.h"

namespace corvalla::economy::staff {

// The staff of the running game: one live staff model per staff type, and the payroll.
class IAreaStaffCollectionProvider {
public:
    virtual ~IAreaStaffCollectionProvider() = default;

    // (area of the type, count) for each staff type whose staff quit at a shift end; count > 0.
    virtual platform::rx::Observable<std::pair<world::AreaType, int>> FiredStaffByArea() const = 0;
    // One entry per stored staff record, keyed by type.
    virtual const std::map<StaffType, std::shared_ptr<AreaStaffBundle>>& AreaStaffBundlesByStaffType()
        const = 0;
    // Pays the wages of every whole game day that many real seconds make (cheapest daily wage
    // first each day) and tells what was paid and who quit. Emits nothing on the streams.
    virtual IdlePayrollResult PayWagesOnIdleTime(double idleSeconds) = 0;
};

}  // namespace corvalla::economy::staff
