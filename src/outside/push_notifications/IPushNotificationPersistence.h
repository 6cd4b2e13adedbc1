#pragma once

#include <optional>
#include <string>

#include "outside/push_notifications/IPushNotification.h"

namespace corvalla::outside::push_notifications {

// What is planned, one entry per kind, kept in the device preferences across restarts.
class IPushNotificationPersistence {
public:
    virtual ~IPushNotificationPersistence() = default;

    // Replaces the kind's entry with this notification under the device's id.
    virtual void RegisterNotification(const IPushNotification& notification,
                                      const std::string& notificationId) = 0;
    virtual void ClearNotification(PushNotificationType type) = 0;
    virtual std::optional<std::string> GetCachedNotificationId(PushNotificationType type) const = 0;
    virtual std::optional<platform::time::DateTimeOffset> GetCachedNotificationFireTime(
        PushNotificationType type) const = 0;
};

}  // namespace corvalla::outside::push_notifications
