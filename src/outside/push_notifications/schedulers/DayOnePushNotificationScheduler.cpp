/*
 * Plans the day-one reminder at start and whenever the game returns from a pause, always one local
 * day ahead. The decision to keep or renew an existing plan lies in ReminderPlan, which reads the
 * cached fire time and plans through the service.
 */
#include "outside/push_notifications/schedulers/DayOnePushNotificationScheduler.h"

#include <utility>

#include "outside/push_notifications/schedulers/ReminderPlan.h"
#include "platform/rx/Unit.h"

namespace corvalla::outside::push_notifications::schedulers {

DayOnePushNotificationScheduler::DayOnePushNotificationScheduler(
    std::shared_ptr<IPushNotificationService> service,
    std::shared_ptr<IPushNotificationPersistence> persistence,
    std::shared_ptr<IPushNotificationFactory> factory,
    std::shared_ptr<foundation::events::IDispatcher> dispatcher,
    std::shared_ptr<platform::rx::IScheduler> scheduler,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : service_(std::move(service)),
      persistence_(std::move(persistence)),
      factory_(std::move(factory)),
      dispatcher_(std::move(dispatcher)),
      scheduler_(std::move(scheduler)),
      disposer_(std::move(disposer)) {}

void DayOnePushNotificationScheduler::Initialize() {
    // StartWith gives the first run at subscription, without waiting for a pause to end. The
    // callback captures this, so the subscription must end before the scheduler does.
    disposer_->Add(
        dispatcher_->OnPauseLeave().StartWith(platform::rx::Unit{}).Subscribe([this](platform::rx::Unit) {
            ScheduleDay1Notification();
        }));
}

void DayOnePushNotificationScheduler::ScheduleDay1Notification() {
    // A reminder made on the 28th is due on the 29th. A further return on the 28th keeps it, since
    // its date is later than today; a return on the 29th finds equal dates and plans anew for the
    // 30th.
    ReminderPlan::PlanUnlessLaterDay(
        PushNotificationType::Day1, *service_, *persistence_, *factory_, *scheduler_,
        [](const platform::time::DateTimeOffset& now) { return now.AddLocalDays(1); });
}

}  // namespace corvalla::outside::push_notifications::schedulers
