#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ILogSink.h"
#include "platform/notifications/INotificationCenter.h"
#include "platform/notifications/INotificationDisplay.h"

namespace corvalla::platform::notifications {

// The notification service of desktop builds. A desktop keeps no notifications for a program
// that is not running, so this one records what the game plans (ids 1, 2, ... as a phone hands
// them out, so cancelling works the same) and delivers a notification when the game, still
// running, reaches its fire time: shown through the display while the game is minimised, given to
// the received callback in any case. Without a display (headless runs, tests) nothing is shown.
// The game is never opened through a notification here.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    struct PlannedNotification {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    // display may be null.
    DesktopNotificationCenter(std::shared_ptr<INotificationDisplay> display,
                              std::shared_ptr<engine::ILogSink> log);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(std::string_view channelId, LocalNotification notification) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;
    std::optional<DeliveredNotification> LastOpeningNotification() const override { return std::nullopt; }
    void SetReceivedCallback(std::function<void(const DeliveredNotification&)> callback) override;
    void DeliverDue(Clock::time_point now, bool inBackground) override;

    // What is planned, in id order.
    std::vector<PlannedNotification> Planned() const;
    // What shows in the desktop's notification list, oldest first.
    const std::vector<DeliveredNotification>& Displayed() const { return displayed_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

private:
    std::shared_ptr<INotificationDisplay> display_;
    std::shared_ptr<engine::ILogSink> log_;
    std::vector<NotificationChannel> channels_;
    std::map<int, PlannedNotification> planned_;
    std::vector<DeliveredNotification> displayed_;
    std::function<void(const DeliveredNotification&)> received_;
    int lastId_ = 0;
};

}  // namespace corvalla::platform::notifications
