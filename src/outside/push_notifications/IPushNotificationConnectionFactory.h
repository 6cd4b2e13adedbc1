/*
 * Hides which connection is in use: callers ask for one and work with it through the shared
 * interface alone.
 */
#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotificationConnection.h"

namespace corvalla::outside::push_notifications {

class IPushNotificationConnectionFactory {
public:
    virtual ~IPushNotificationConnectionFactory() = default;
    virtual std::shared_ptr<IPushNotificationConnection> Create() = 0;
};

}  // namespace corvalla::outside::push_notifications
