#pragma once

#include <string>

#include "outside/push_notifications/NotificationContent.h"

namespace corvalla::outside::push_notifications {

// The device channel the reminders go out on and their texts per kind.
class IPushNotificationConfig {
public:
    virtual ~IPushNotificationConfig() = default;

    virtual const std::string& ChannelId() const = 0;
    virtual const std::string& ChannelName() const = 0;
    virtual const std::string& ChannelDescription() const = 0;
    virtual const std::string& CategoryIdentifier() const = 0;
    virtual const std::string& ThreadIdentifier() const = 0;
    // The first texts given for the kind. Throws InvalidOperationError when the configuration has
    // none for it (a broken configuration).
    virtual const NotificationContent& GetNotificationContent(PushNotificationType type) const = 0;
};

}  // namespace corvalla::outside::push_notifications
