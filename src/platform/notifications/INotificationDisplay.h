#pragma once

#include <string_view>

namespace corvalla::platform::notifications {

// Where a delivered notification is shown to the player: the desktop's notification list.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;

    // Shows a notification; returns false when the desktop refused it (the reason is logged).
    virtual bool Show(std::string_view title, std::string_view text) = 0;
    // Closes every notification this display has shown and the player has not dismissed.
    virtual void CloseAll() = 0;
};

}  // namespace corvalla::platform::notifications
