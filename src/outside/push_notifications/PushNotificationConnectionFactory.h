#pragma once

#include <memory>

#include "outside/push_notifications/IPushNotificationConnectionFactory.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::push_notifications {

// The device connection where the game has a notification service bound, the do-nothing one
// otherwise; the container makes either.
class PushNotificationConnectionFactory final : public IPushNotificationConnectionFactory {
public:
    using Interfaces = platform::di::Interfaces<IPushNotificationConnectionFactory>;
    using Dependencies = platform::di::Deps<platform::di::Context>;

    explicit PushNotificationConnectionFactory(platform::di::Context& context) : context_(context) {}

    std::shared_ptr<IPushNotificationConnection> Create() override;

private:
    platform::di::Context& context_;
};

}  // namespace corvalla::outside::push_notifications
