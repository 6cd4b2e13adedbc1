/*
 * Picks the connection by asking the container whether a notification center is bound.
 */
#include "outside/push_notifications/PushNotificationConnectionFactory.h"

#include "outside/push_notifications/DevicePushNotificationConnection.h"
#include "outside/push_notifications/DummyPushNotificationConnection.h"
#include "platform/di/Context.h"

namespace corvalla::outside::push_notifications {

std::shared_ptr<IPushNotificationConnection> PushNotificationConnectionFactory::Create() {
    // The check comes first because the device connection lists the center among its dependencies,
    // while the dummy needs only a logger.
    if (context_.HasBinding<platform::notifications::INotificationCenter>()) {
        return context_.Instantiate<DevicePushNotificationConnection>();
    }
    return context_.Instantiate<DummyPushNotificationConnection>();
}

}  // namespace corvalla::outside::push_notifications
