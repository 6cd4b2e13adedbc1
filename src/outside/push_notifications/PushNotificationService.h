#pragma once

#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "outside/push_notifications/IPushNotificationConnectionFactory.h"
#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "outside/push_notifications/IPushNotificationService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::push_notifications {

// Plans at most one notification per kind on the device connection, remembering what is planned.
// Each time the game goes to the background and each time it comes back, the game's notifications
// are taken off the device's notification list (planned ones stay planned); at start and on each
// return the notification that opened the game is read.
class PushNotificationService final : public IPushNotificationService, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IPushNotificationService>;
    using Dependencies = platform::di::Deps<IPushNotificationConnectionFactory, platform::rx::IScheduler,
                                            foundation::events::IDispatcher, foundation::logging::ILogger,
                                            IPushNotificationPersistence, foundation::lifetime::IDisposer>;

    PushNotificationService(std::shared_ptr<IPushNotificationConnectionFactory> connectionFactory,
                            std::shared_ptr<platform::rx::IScheduler> scheduler,
                            std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                            std::shared_ptr<foundation::logging::ILogger> logger,
                            std::shared_ptr<IPushNotificationPersistence> persistence,
                            std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    platform::rx::Observable<std::shared_ptr<IPushNotificationIntent>> NotificationReceived() const override {
        return connection_->NotificationReceived();
    }
    void Schedule(const IPushNotification& data) override;
    void Initialize() override;

private:
    void CancelPlanned(PushNotificationType type);

    std::shared_ptr<IPushNotificationConnection> connection_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<foundation::events::IDispatcher> dispatcher_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<IPushNotificationPersistence> persistence_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::outside::push_notifications
