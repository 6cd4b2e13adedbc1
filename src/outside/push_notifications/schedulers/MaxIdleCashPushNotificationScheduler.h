/*
 * Declares the scheduler for the max-idle-cash reminder, which works entirely through injected
 * services and holds no schedule of its own. What is planned lives in the persistence, which the
 * push notification service updates when it accepts a reminder. A reminder the service turns down
 * therefore leaves no trace here and can be planned at a later return.
 */
#pragma once

#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/push_notifications/IPushNotificationFactory.h"
#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "outside/push_notifications/IPushNotificationService.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::push_notifications::schedulers {

// Plans the max-idle-cash reminder four hours of real time ahead, at start and on every return from
// the background, unless it is already planned for a later day.
class MaxIdleCashPushNotificationScheduler final : public platform::di::IInitializable {
public:
    // Made at 10:00, a reminder is due at 14:00 the same day, so a return at 11:00 moves it to
    // 15:00. Made at 22:00, it is due at 02:00 the next day, so a return at 23:00 leaves it in
    // place.
    static constexpr int TimeToScheduleInHours = 4;

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<IPushNotificationService, IPushNotificationPersistence,
                                            IPushNotificationFactory, foundation::events::IDispatcher,
                                            platform::rx::IScheduler, foundation::lifetime::IDisposer>;

    // The parameters stand in the same order as the list in Dependencies; a change to one needs
    // the same change in the other.
    MaxIdleCashPushNotificationScheduler(std::shared_ptr<IPushNotificationService> service,
                                         std::shared_ptr<IPushNotificationPersistence> persistence,
                                         std::shared_ptr<IPushNotificationFactory> factory,
                                         std::shared_ptr<foundation::events::IDispatcher> dispatcher,
                                         std::shared_ptr<platform::rx::IScheduler> scheduler,
                                         std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    void Initialize() override;
    void ScheduleMaxIdleCashNotification();

private:
    std::shared_ptr<IPushNotificationService> service_;
    // ReminderPlan takes this as const and only reads the fire time; entries are written through
    // the service.
    std::shared_ptr<IPushNotificationPersistence> persistence_;
    std::shared_ptr<IPushNotificationFactory> factory_;
    std::shared_ptr<foundation::events::IDispatcher> dispatcher_;
    // Supplies the current time that ReminderPlan compares and counts from.
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::outside::push_notifications::schedulers
