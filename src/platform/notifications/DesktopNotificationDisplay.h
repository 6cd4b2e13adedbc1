#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ILogSink.h"
#include "platform/notifications/INotificationDisplay.h"

namespace corvalla::platform::notifications {

// Shows notifications through the desktop's notification service on the session bus. One per
// process. Main thread only; showing and closing are short calls on the bus.
class DesktopNotificationDisplay final : public INotificationDisplay {
public:
    // The display, when the session has a bus and a notification service answers on it; null
    // otherwise (the reason is logged at Information).
    static std::shared_ptr<DesktopNotificationDisplay> TryCreate(const std::string& applicationName,
                                                                 std::shared_ptr<engine::ILogSink> log);

    ~DesktopNotificationDisplay() override;
    DesktopNotificationDisplay(const DesktopNotificationDisplay&) = delete;
    DesktopNotificationDisplay& operator=(const DesktopNotificationDisplay&) = delete;

    // The text is shown as plain text: markup characters are escaped.
    bool Show(std::string_view title, std::string_view text) override;
    void CloseAll() override;

private:
    class Shown;
    explicit DesktopNotificationDisplay(std::shared_ptr<engine::ILogSink> log);

    std::shared_ptr<engine::ILogSink> log_;
    std::unique_ptr<Shown> shown_;
};

}  // namespace corvalla::platform::notifications
