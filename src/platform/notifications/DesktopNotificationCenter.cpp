/*
 * Keeps planned notifications in a map by id until DeliverDue finds them due. Due ones leave the
 * map, are shown and listed if the game is in the background, and are then passed to the received
 * callback. Nothing here runs on a timer, so delivery happens only when DeliverDue is called, and
 * a channel must be registered before Send accepts it.
 */
#include "platform/notifications/DesktopNotificationCenter.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::notifications {

DesktopNotificationCenter::DesktopNotificationCenter(std::shared_ptr<INotificationDisplay> display,
                                                     std::shared_ptr<engine::ILogSink> log)
    : display_(std::move(display)), log_(std::move(log)) {
    // The log is required because DeliverDue uses it unchecked; the display may be null.
    if (!log_) {
        throw core::ArgumentNullError("log");
    }
}

void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    const auto same = std::find_if(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& known) { return known.id == channel.id; });
    // Replacing in place keeps one entry per id and the channel's position in the list.
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
}

int DesktopNotificationCenter::Send(std::string_view channelId, LocalNotification notification) {
    const bool known =
        std::any_of(channels_.begin(), channels_.end(),
                    [&](const NotificationChannel& channel) { return channel.id == channelId; });
    if (!known) {
        throw core::InvalidOperationError("No notification channel \"" + std::string(channelId) +
                                          "\" has been registered");
    }
    // Counts up before use, so the first id is 1. A cancelled or delivered id is not handed out
    // again, and a rejected Send uses none up.
    const int id = ++lastId_;
    planned_[id] = PlannedNotification{id, std::string(channelId), std::move(notification)};
    return id;
}

void DesktopNotificationCenter::Cancel(int id) {
    planned_.erase(id);
}

void DesktopNotificationCenter::CancelAllDisplayed() {
    displayed_.clear();
    if (display_) {
        display_->CloseAll();
    }
}

void DesktopNotificationCenter::SetReceivedCallback(
    std::function<void(const DeliveredNotification&)> callback) {
    received_ = std::move(callback);
}

void DesktopNotificationCenter::DeliverDue(Clock::time_point now, bool inBackground) {
    // Due entries are taken out of the map before any callback runs, so a callback may call Send
    // or Cancel without disturbing the loop. Something it sends waits for the next DeliverDue, and
    // cancelling an entry of this batch has no effect.
    std::vector<PlannedNotification> due;
    for (auto it = planned_.begin(); it != planned_.end();) {
        if (it->second.notification.fireTime <= now) {
            due.push_back(std::move(it->second));
            it = planned_.erase(it);
        } else {
            ++it;
        }
    }
    // The map yields ids in ascending order and the sort is stable, so equal times keep id order:
    // ids 1, 2, 3 due at 10:05, 10:00, 10:00 are delivered as 2, 3, 1.
    std::stable_sort(due.begin(), due.end(), [](const PlannedNotification& a, const PlannedNotification& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    for (PlannedNotification& planned : due) {
        DeliveredNotification delivered{planned.id, planned.channelId, std::move(planned.notification.title),
                                        std::move(planned.notification.text),
                                        std::move(planned.notification.intentData)};
        if (inBackground) {
            // A missing display is normal and logs nothing; only a refusal by an existing one
            // does.
            if (display_ && !display_->Show(delivered.title, delivered.text)) {
                log_->Write(engine::LogLevel::Warning,
                            "Notification " + std::to_string(delivered.id) + " could not be shown");
            }
            displayed_.push_back(delivered);
        }
        if (received_) {
            received_(delivered);
        }
    }
}

std::vector<DesktopNotificationCenter::PlannedNotification> DesktopNotificationCenter::Planned() const {
    std::vector<PlannedNotification> planned;
    planned.reserve(planned_.size());
    for (const auto& [id, entry] : planned_) {
        planned.push_back(entry);
    }
    return planned;
}

}  // namespace corvalla::platform::notifications
