#pragma once

#include <string>

#include "outside/push_notifications/PushNotificationType.h"
#include "platform/time/DateTimeOffset.h"

namespace corvalla::outside::push_notifications {

// A reminder to plan on the device. The title and text may carry the game's colour markers; the
// fire time is a local time with the offset in force at that instant.
class IPushNotification {
public:
    virtual ~IPushNotification() = default;

    virtual PushNotificationType Type() const = 0;
    virtual void SetType(PushNotificationType type) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string text) = 0;
    virtual const std::string& IntentData() const = 0;
    virtual void SetIntentData(std::string intentData) = 0;
    virtual platform::time::DateTimeOffset FireTime() const = 0;
    virtual void SetFireTime(platform::time::DateTimeOffset fireTime) = 0;
};

}  // namespace corvalla::outside::push_notifications
