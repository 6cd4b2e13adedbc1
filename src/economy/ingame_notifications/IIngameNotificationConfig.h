#pragma once

#include <string>

#include "economy/ingame_notifications/InGameNotificationType.h"
#include "platform/core/Vector.h"

namespace corvalla::economy::ingame_notifications {

// How the toasts look and how long they stay.
class IIngameNotificationConfig {
public:
    virtual ~IIngameNotificationConfig() = default;

    virtual const std::string& GetIconForNotificationType(InGameNotificationType type) const = 0;
    virtual platform::core::Color GetBackgroundColorForNotificationType(
        InGameNotificationType type) const = 0;
    // Seconds a toast stays between growing in and shrinking away.
    virtual float ShowDuration() const = 0;
};

}  // namespace corvalla::economy::ingame_notifications
