/*
 * Plans notifications on the device connection and keeps the schedule cache in step with it.
 * Schedule makes its checks first, then cancels the cached notification of the same type, plans
 * the new one and stores the id that the connection returned. Initialize ties the service to the
 * pause events. Both do no device work while the connection is not initialised.
 */
#include "outside/push_notifications/PushNotificationService.h"

#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "platform/rx/Unit.h"
#include "platform/time/DateTime.h"

namespace corvalla::outside::push_notifications {

using platform::time::DateTime;
using platform::time::DateTimeOffset;

PushNotificationService::PushNotificationService(
    std::shared_ptr<IPushNotificationConnectionFactory> connectionFactory,
    std::shared_ptr<platform::rx::IScheduler> scheduler,
    std::shared_ptr<foundation::events::IDispatcher> dispatcher,
    std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<IPushNotificationPersistence> persistence,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : connection_(connectionFactory->Create()),
      scheduler_(std::move(scheduler)),
      dispatcher_(std::move(dispatcher)),
      logger_(std::move(logger)),
      persistence_(std::move(persistence)),
      disposer_(std::move(disposer)) {}

void PushNotificationService::Schedule(const IPushNotification& data) {
    // Nothing is cancelled or stored on this path, so the cache still shows the old state and a
    // later call can plan the reminder.
    if (!connection_->Initialized().Value()) {
        return;
    }
    const DateTimeOffset now = DateTimeOffset::LocalAt(DateTime::FromTimePoint(scheduler_->Now()));
    // This check comes before CancelPlanned so that a past fire time leaves an existing plan
    // alone. A fire time equal to now passes.
    if (data.FireTime() < now) {
        return;
    }
    CancelPlanned(data.Type());
    const std::string id = connection_->Schedule(data);
    // The id comes from the connection, so the entry can be stored only after planning;
    // CancelPlanned needs that id later.
    persistence_->RegisterNotification(data, id);
    foundation::logging::LoggerExtensions::Debug(*logger_, "Push notification {0} planned for {1} as {2}",
                                                 PushNotificationTypeExtensions::Name(data.Type()),
                                                 data.FireTime().ToIsoString(), id);
}

void PushNotificationService::Initialize() {
    // The callbacks capture this, so the subscriptions must not outlive the service; the disposer
    // holds them.
    disposer_->Add(dispatcher_->OnPauseChanged().Subscribe([this](bool) {
        if (connection_->Initialized().Value()) {
            connection_->CancelAllDisplayed();
        }
    }));
    // StartWith runs the callback once on subscription. If the connection is not initialised by
    // then, the intent is looked for at the next return.
    disposer_->Add(
        dispatcher_->OnPauseLeave().StartWith(platform::rx::Unit{}).Subscribe([this](platform::rx::Unit) {
            if (connection_->Initialized().Value()) {
                // The game opens the same way whichever notification brought the player back.
                connection_->GetLastNotificationIntent().IfPresent([this](const auto& intent) {
                    foundation::logging::LoggerExtensions::Debug(
                        *logger_, "Opened through push notification {0}", intent->Id());
                });
            }
        }));
}

void PushNotificationService::CancelPlanned(PushNotificationType type) {
    // The lookup returns a copy of the id, taken before ClearNotification erases the entry that
    // held it.
    if (const auto id = persistence_->GetCachedNotificationId(type)) {
        connection_->Cancel(*id);
        persistence_->ClearNotification(type);
    }
}

}  // namespace corvalla::outside::push_notifications
