#pragma once

#include <utility>
#include <vector>

#include "platform/rx/Observable.h"
#include "world/AreaType.h"

namespace corvalla::economy::staff::notification {

// The staff-quit notices: one list of (area of the staff type, count) per notice.
class IStaffFiredNotificationProvider {
public:
    virtual ~IStaffFiredNotificationProvider() = default;
    virtual platform::rx::Observable<std::vector<std::pair<world::AreaType, int>>> OnShowFiredNotification()
        const = 0;
};

}  // namespace corvalla::economy::staff::notification
