#pragma once

#include <memory>
#include <string>

#include "foundation/optional/Optional.h"
#include "outside/push_notifications/IPushNotification.h"
#include "outside/push_notifications/IPushNotificationIntent.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"

namespace corvalla::outside::push_notifications {

// The game's link to the device's local notifications.
class IPushNotificationConnection {
public:
    using IntentPtr = std::shared_ptr<IPushNotificationIntent>;

    virtual ~IPushNotificationConnection() = default;

    // Plans the notification; returns the device's id for it.
    virtual std::string Schedule(const IPushNotification& notification) = 0;
    virtual void Cancel(const std::string& notificationId) = 0;
    virtual void CancelAllDisplayed() = 0;
    // Each notification delivered while the game runs.
    virtual platform::rx::Observable<IntentPtr> NotificationReceived() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& Initialized() const = 0;
    // The notification that opened the game, if any.
    virtual foundation::optional::Optional<IntentPtr> GetLastNotificationIntent() const = 0;
};

}  // namespace corvalla::outside::push_notifications
