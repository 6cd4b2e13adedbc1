#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotification.h"
#include "outside/push_notifications/IPushNotificationIntent.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::push_notifications {

class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;

    // Each notification the device delivers while the game runs.
    virtual platform::rx::Observable<std::shared_ptr<IPushNotificationIntent>> NotificationReceived()
        const = 0;
    // Plans the notification in place of the one of its kind planned before. One whose fire time
    // has passed is refused and changes nothing.
    virtual void Schedule(const IPushNotification& data) = 0;
};

}  // namespace corvalla::outside::push_notifications
