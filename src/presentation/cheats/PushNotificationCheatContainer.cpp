/*
 * Adds one debug button that plans a test notification through the push notification service. The
 * current time comes from the time service, so the fire time follows that service's clock.
 */
#include "presentation/cheats/PushNotificationCheatContainer.h"

#include "outside/push_notifications/PushNotification.h"
#include "platform/time/DateTimeOffset.h"

namespace corvalla::presentation::cheats {

using outside::push_notifications::PushNotification;
using outside::push_notifications::PushNotificationType;

PushNotificationCheatContainer::PushNotificationCheatContainer(
    std::shared_ptr<platform::engine::debug::IDebugOptions> options,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<outside::push_notifications::IPushNotificationService> pushNotificationService,
    std::shared_ptr<shell::services::time::ITimeService> timeService)
    : AbstractCheatContainer(*options, "Push Notifications", *disposer),
      pushNotificationService_(std::move(pushNotificationService)),
      timeService_(std::move(timeService)) {
    Options().AddButton("ScheduleTestNotification", [this] { ScheduleTestNotification(); });
}

void PushNotificationCheatContainer::ScheduleTestNotification() {
    // The time is read at the press, turned into local time and then moved on by the delay:
    // 12:00:00 UTC at an offset of plus two hours gives 14:00:05. A second press three seconds
    // later therefore asks for 14:00:08.
    const auto fireTime = platform::time::DateTimeOffset::LocalAt(timeService_->UtcNow())
                              .AddElapsed(platform::time::TimeSpan::FromSeconds(TestDelaySeconds));
    // The test kind: a kind of its own, so it replaces no reminder and is read back when stored.
    pushNotificationService_->Schedule(
        PushNotification(PushNotificationType::Test, "Test Title", "Test Text", fireTime));
}

}  // namespace corvalla::presentation::cheats
