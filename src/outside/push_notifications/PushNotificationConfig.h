/*
 * Holds the channel details and the texts per kind, fixed at construction as there are no setters.
 * The accessors hand out references to the stored values, so whoever keeps one must keep the
 * configuration alive too.
 */
#pragma once

#include <string>
#include <vector>

#include "outside/push_notifications/IPushNotificationConfig.h"

namespace corvalla::outside::push_notifications {

// The push-notification configuration asset; its values come with the build.
class PushNotificationConfig final : public IPushNotificationConfig {
public:
    // Throws ArgumentError for an empty channel id or name.
    PushNotificationConfig(std::string channelId, std::string channelName, std::string channelDescription,
                           std::string categoryIdentifier, std::string threadIdentifier,
                           std::vector<NotificationContent> pushNotifications);

    const std::string& ChannelId() const override { return channelId_; }
    const std::string& ChannelName() const override { return channelName_; }
    const std::string& ChannelDescription() const override { return channelDescription_; }
    const std::string& CategoryIdentifier() const override { return categoryIdentifier_; }
    const std::string& ThreadIdentifier() const override { return threadIdentifier_; }
    const NotificationContent& GetNotificationContent(PushNotificationType type) const override;

private:
    std::string channelId_;
    std::string channelName_;
    std::string channelDescription_;
    // The category and thread identifiers are stored as given; unlike the channel id and name,
    // they may be empty.
    std::string categoryIdentifier_;
    std::string threadIdentifier_;
    // Order matters when a kind appears twice, and a kind may be absent until its texts are asked
    // for.
    std::vector<NotificationContent> pushNotifications_;
};

}  // namespace corvalla::outside::push_notifications
