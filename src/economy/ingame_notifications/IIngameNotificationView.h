#pragma once

#include <string>

#include "platform/core/Vector.h"

namespace corvalla::economy::ingame_notifications {

// The HUD's toast container: each toast is a new item that grows in, stays, shrinks away and is
// destroyed; several can show at once.
class IIngameNotificationView {
public:
    virtual ~IIngameNotificationView() = default;
    virtual void ShowNotification(const std::string& text, platform::core::Color backgroundColor,
                                  float durationSeconds) = 0;
};

}  // namespace corvalla::economy::ingame_notifications
