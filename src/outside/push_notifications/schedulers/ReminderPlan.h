#pragma once

#include "outside/push_notifications/IPushNotificationFactory.h"
#include "outside/push_notifications/IPushNotificationPersistence.h"
#include "outside/push_notifications/IPushNotificationService.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::outside::push_notifications::schedulers {

// The rule both reminders follow: one already planned for a later calendar day than today (in
// local time) stays; otherwise the reminder is planned anew, at the time made from now.
struct ReminderPlan {
    template <class FireTimeFromNow>
    static void PlanUnlessLaterDay(PushNotificationType type, IPushNotificationService& service,
                                   const IPushNotificationPersistence& persistence,
                                   IPushNotificationFactory& factory,
                                   const platform::rx::IScheduler& scheduler,
                                   FireTimeFromNow fireTimeFromNow) {
        using platform::time::DateTimeOffset;
        const DateTimeOffset planned =
            persistence.GetCachedNotificationFireTime(type).value_or(DateTimeOffset::MinValue());
        const DateTimeOffset now =
            DateTimeOffset::LocalAt(platform::time::DateTime::FromTimePoint(scheduler.Now()));
        if (planned.Date() > now.Date()) {
            return;
        }
        service.Schedule(*factory.Create(type, fireTimeFromNow(now)));
    }
};

}  // namespace corvalla::outside::push_notifications::schedulers
