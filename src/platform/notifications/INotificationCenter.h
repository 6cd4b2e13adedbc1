#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/notifications/DeliveredNotification.h"
#include "platform/notifications/LocalNotification.h"
#include "platform/notifications/NotificationChannel.h"

namespace corvalla::platform::notifications {

// The device's local-notification service. Main thread only.
class INotificationCenter {
public:
    using Clock = std::chrono::system_clock;

    virtual ~INotificationCenter() = default;

    // Registering a channel again replaces its name, importance and description.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Plans the notification on the channel and returns its id (1, 2, ... on this device).
    // Throws InvalidOperationError for a channel that was never registered.
    virtual int Send(std::string_view channelId, LocalNotification notification) = 0;
    // Cancels a planned notification; an id that is not planned (delivered, cancelled, unknown)
    // does nothing.
    virtual void Cancel(int id) = 0;
    // Removes the game's notifications from the device's notification list.
    virtual void CancelAllDisplayed() = 0;
    // The notification that the player opened to start the game, if any.
    virtual std::optional<DeliveredNotification> LastOpeningNotification() const = 0;
    // Called for each notification that falls due while the game runs.
    virtual void SetReceivedCallback(std::function<void(const DeliveredNotification&)> callback) = 0;

    // Delivers the planned notifications whose fire time is not after now, in fire-time order:
    // each is reported to the received callback and, while the game is in the background, shown
    // in the device's notification list. A device that delivers on its own does nothing here.
    virtual void DeliverDue(Clock::time_point now, bool inBackground) = 0;
};

}  // namespace corvalla::platform::notifications
