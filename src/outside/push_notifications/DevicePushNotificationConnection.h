#pragma once

#include <memory>
#include <string>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "outside/push_notifications/IPushNotificationConfig.h"
#include "outside/push_notifications/IPushNotificationConnection.h"
#include "platform/di/Dependencies.h"
#include "platform/notifications/INotificationCenter.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::outside::push_notifications {

// The reminders on the device's notification service, on the configuration's channel. Texts go
// out without their colour markers. Every frame (the frames run on while the game is in the
// background) it lets the service deliver what has fallen due by the wall clock, noting whether
// the game is paused, so that a desktop shows those while the game is minimised.
class DevicePushNotificationConnection final : public IPushNotificationConnection {
public:
    using Dependencies =
        platform::di::Deps<IPushNotificationConfig, platform::notifications::INotificationCenter,
                           foundation::events::IDispatcher, platform::rx::IScheduler,
                           foundation::logging::ILogger, foundation::lifetime::IDisposer>;

    DevicePushNotificationConnection(std::shared_ptr<IPushNotificationConfig> config,
                                     std::shared_ptr<platform::notifications::INotificationCenter> center,
                                     std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                                     std::shared_ptr<platform::rx::IScheduler> scheduler,
                                     std::shared_ptr<foundation::logging::ILogger> logger,
                                     std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    std::string Schedule(const IPushNotification& notification) override;
    // An id that is not a device id is logged as a warning and cancels nothing.
    void Cancel(const std::string& notificationId) override;
    void CancelAllDisplayed() override;
    platform::rx::Observable<IntentPtr> NotificationReceived() const override { return *received_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& Initialized() const override { return initialized_; }
    foundation::optional::Optional<IntentPtr> GetLastNotificationIntent() const override;

private:
    std::shared_ptr<IPushNotificationConfig> config_;
    std::shared_ptr<platform::notifications::INotificationCenter> center_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<platform::rx::Subject<IntentPtr>> received_;
    platform::rx::ReactiveProperty<bool> initialized_{true};
};

}  // namespace corvalla::outside::push_notifications
