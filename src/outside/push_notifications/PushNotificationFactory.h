/*
 * Builds push notifications by combining the configured title and text for a type with the
 * caller's fire time. A past fire time is not refused here; PushNotificationService::Schedule
 * drops it later.
 */
#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotificationConfig.h"
#include "outside/push_notifications/IPushNotificationFactory.h"
#include "outside/push_notifications/PushNotification.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::push_notifications {

class PushNotificationFactory final : public IPushNotificationFactory {
public:
    using Interfaces = platform::di::Interfaces<IPushNotificationFactory>;
    using Dependencies = platform::di::Deps<IPushNotificationConfig>;

    // config must not be null, because Create dereferences it without a check.
    explicit PushNotificationFactory(std::shared_ptr<IPushNotificationConfig> config)
        : config_(std::move(config)) {}

    std::shared_ptr<IPushNotification> Create(PushNotificationType type,
                                              platform::time::DateTimeOffset fireTime) override {
        // The content is held by reference, so it has to stay valid until the notification below
        // has been built.
        const NotificationContent& content = config_->GetNotificationContent(type);
        return std::make_shared<PushNotification>(type, content.Title(), content.Text(), fireTime);
    }

private:
    std::shared_ptr<IPushNotificationConfig> config_;
};

}  // namespace corvalla::outside::push_notifications
