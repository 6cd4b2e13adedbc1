/*
 * Takes the configured values over at construction, refuses a channel without an id or name, and
 * then looks up texts by kind. The lookup is linear and leaves the list unchanged.
 */
#include "outside/push_notifications/PushNotificationConfig.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::outside::push_notifications {

PushNotificationConfig::PushNotificationConfig(std::string channelId, std::string channelName,
                                               std::string channelDescription, std::string categoryIdentifier,
                                               std::string threadIdentifier,
                                               std::vector<NotificationContent> pushNotifications)
    : channelId_(std::move(channelId)),
      channelName_(std::move(channelName)),
      channelDescription_(std::move(channelDescription)),
      categoryIdentifier_(std::move(categoryIdentifier)),
      threadIdentifier_(std::move(threadIdentifier)),
      pushNotifications_(std::move(pushNotifications)) {
    // The checks read the members because the parameters have already been moved from. A throw
    // here means no half-valid configuration ever exists.
    if (channelId_.empty()) {
        throw platform::core::ArgumentError("channelId: the notification channel needs an id");
    }
    if (channelName_.empty()) {
        throw platform::core::ArgumentError("channelName: the notification channel needs a name");
    }
}

const NotificationContent& PushNotificationConfig::GetNotificationContent(PushNotificationType type) const {
    // The search stops at the first match, so with two entries for one kind the later one is never
    // returned.
    const auto content = std::find_if(pushNotifications_.begin(), pushNotifications_.end(),
                                      [type](const NotificationContent& c) { return c.Type() == type; });
    if (content == pushNotifications_.end()) {
        throw platform::core::InvalidOperationError("The push notification configuration has no texts for " +
                                                    std::string(PushNotificationTypeExtensions::Name(type)));
    }
    // The reference points into the stored list and is valid only as long as this configuration
    // lives.
    return *content;
}

}  // namespace corvalla::outside::push_notifications
