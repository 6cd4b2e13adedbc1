/*
 * Turns the game's notification calls into calls on the notification center and turns what the
 * center reports back into intents. The constructor registers the channel, routes deliveries into
 * a subject and starts a per-frame delivery step, leaving the disposer to end the callback and
 * both subscriptions. Ids are integers in the center and decimal strings in the game, so they are
 * converted on each crossing. The callbacks hold shared pointers to what they use and never this
 * object.
 */
#include "outside/push_notifications/DevicePushNotificationConnection.h"

#include <charconv>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "outside/push_notifications/PlainNotificationText.h"
#include "outside/push_notifications/PushNotificationIntent.h"
#include "platform/core/TextExcerpt.h"
#include "platform/rx/Disposable.h"

namespace corvalla::outside::push_notifications {

namespace notifications = platform::notifications;

namespace {

// The id takes the same decimal form that Schedule returns, so an intent can be matched to its
// planned notification and its id handed to Cancel.
std::shared_ptr<IPushNotificationIntent> ToIntent(const notifications::DeliveredNotification& delivered) {
    return std::make_shared<PushNotificationIntent>(std::to_string(delivered.id), delivered.channelId,
                                                    delivered.title, delivered.text, delivered.intentData);
}

}  // namespace

DevicePushNotificationConnection::DevicePushNotificationConnection(
    std::shared_ptr<IPushNotificationConfig> config,
    std::shared_ptr<notifications::INotificationCenter> center,
    std::shared_ptr<foundation::events::IDispatcher> dispatcher,
    std::shared_ptr<platform::rx::IScheduler> scheduler, std::shared_ptr<foundation::logging::ILogger> logger,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : config_(std::move(config)),
      center_(std::move(center)),
      logger_(std::move(logger)),
      received_(std::make_shared<platform::rx::Subject<IntentPtr>>()) {
    center_->RegisterChannel(notifications::NotificationChannel{
        config_->ChannelId(), config_->ChannelName(), notifications::NotificationImportance::Default,
        config_->ChannelDescription()});
    center_->SetReceivedCallback(
        [received = received_](const notifications::DeliveredNotification& delivered) {
            received->OnNext(ToIntent(delivered));
        });
    // The center is shared and may outlive this connection, so its callback is taken off when the
    // disposer runs.
    disposer->Add(
        platform::rx::Disposable::Create([center = center_] { center->SetReceivedCallback(nullptr); }));

    // Both subscriptions below share this flag: one writes it, the frame step reads it. It counts
    // as not paused until a pause change arrives.
    auto paused = std::make_shared<bool>(false);
    disposer->Add(dispatcher->OnPauseChanged().Subscribe([paused](bool value) { *paused = value; }));
    disposer->Add(
        dispatcher->EveryFrame().Subscribe([center = center_, scheduler = std::move(scheduler), paused] {
            center->DeliverDue(scheduler->Now(), *paused);
        }));
    disposer->Add(initialized_.AsDisposable());
}

std::string DevicePushNotificationConnection::Schedule(const IPushNotification& notification) {
    // The local fire time becomes a UTC instant here: 10:00 at offset +02:00 is sent as 08:00 UTC.
    notifications::LocalNotification device{
        PlainNotificationText::Of(notification.Title()), PlainNotificationText::Of(notification.Text()),
        notification.FireTime().UtcDateTime().ToTimePoint(), notification.IntentData()};
    return std::to_string(center_->Send(config_->ChannelId(), std::move(device)));
}

void DevicePushNotificationConnection::Cancel(const std::string& notificationId) {
    int id = 0;
    const char* end = notificationId.data() + notificationId.size();
    const auto [last, error] = std::from_chars(notificationId.data(), end, id);
    // Parsing stops at the first character that is not part of the number, so "12abc" yields 12
    // with text left over; comparing with the end rejects it. A number too large for int comes
    // back as an error.
    if (notificationId.empty() || error != std::errc() || last != end) {
        foundation::logging::LoggerExtensions::Warning(*logger_,
                                                       "Attempted to cancel malformed Push Notification Id " +
                                                           platform::core::TextExcerpt::Of(notificationId));
        return;
    }
    center_->Cancel(id);
}

void DevicePushNotificationConnection::CancelAllDisplayed() {
    center_->CancelAllDisplayed();
}

foundation::optional::Optional<IPushNotificationConnection::IntentPtr>
DevicePushNotificationConnection::GetLastNotificationIntent() const {
    if (const auto opened = center_->LastOpeningNotification()) {
        return foundation::optional::Just(ToIntent(*opened));
    }
    return foundation::optional::Nothing<IntentPtr>();
}

}  // namespace corvalla::outside::push_notifications
