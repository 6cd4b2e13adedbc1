#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/logging/ILogger.h"
#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "platform/di/Dependencies.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::push_notifications {

// The schedule cache in the preference "PushNotifications.ScheduleCache": a JSON array with one
// object per planned kind, {"NotificationId": "3", "NotificationType": 100, "FireTime":
// "2026-03-29T10:00:00+02:00"}. Read once at construction, written on every change.
//
// A cache that cannot be read starts empty (logged as an Error) and is replaced at the next
// change; an entry that cannot be read (unknown kind, bad fire time, an id that is no device id,
// a second entry of one kind) is left out with an Error and the others are kept.
class PushNotificationPersistence final : public IPushNotificationPersistence {
public:
    struct SerializablePushNotification {
        std::string notificationId;
        PushNotificationType notificationType = PushNotificationType::Test;
        platform::time::DateTimeOffset fireTime;
    };

    using Interfaces = platform::di::Interfaces<IPushNotificationPersistence>;
    using Dependencies =
        platform::di::Deps<shell::services::preferences::IPreferences, foundation::logging::ILogger>;

    PushNotificationPersistence(std::shared_ptr<shell::services::preferences::IPreferences> preferences,
                                std::shared_ptr<foundation::logging::ILogger> logger);

    void RegisterNotification(const IPushNotification& notification,
                              const std::string& notificationId) override;
    void ClearNotification(PushNotificationType type) override;
    std::optional<std::string> GetCachedNotificationId(PushNotificationType type) const override;
    std::optional<platform::time::DateTimeOffset> GetCachedNotificationFireTime(
        PushNotificationType type) const override;

private:
    void Read();
    void Write();

    std::shared_ptr<shell::services::preferences::IPreferences> preferences_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::map<PushNotificationType, SerializablePushNotification> scheduledNotifications_;
};

}  // namespace corvalla::outside::push_notifications
