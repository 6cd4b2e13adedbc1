#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotification.h"

namespace corvalla::outside::push_notifications {

class IPushNotificationFactory {
public:
    virtual ~IPushNotificationFactory() = default;

    // A notification of the kind with the configuration's texts and no intent data. Throws
    // InvalidOperationError when the configuration has no texts for the kind.
    virtual std::shared_ptr<IPushNotification> Create(PushNotificationType type,
                                                      platform::time::DateTimeOffset fireTime) = 0;
};

}  // namespace corvalla::outside::push_notifications
