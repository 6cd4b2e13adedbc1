#pragma once

#include <utility>

#include "platform/rx/Observable.h"
#include "world/AreaType.h"

namespace corvalla::world::rooms {

// Revenue an area reports for the in-game revenue toasts: (area, amount) pairs.
class IRevenueNotificationProvider {
public:
    virtual ~IRevenueNotificationProvider() = default;
    virtual platform::rx::Observable<std::pair<world::AreaType, double>> OnReceivedRevenueBySource()
        const = 0;
};

}  // namespace corvalla::world::rooms
