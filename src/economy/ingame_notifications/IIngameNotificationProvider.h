/*
 * Splits toasts into a reading side, a stream of type and finished text, and a writing side that
 * asks for one, so a listener need not be able to send.
 */
#pragma once

#include <string>
#include <utility>

#include "economy/ingame_notifications/InGameNotificationType.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::ingame_notifications {

// The HUD toasts to show.
class IIngameNotificationProvider {
public:
    virtual ~IIngameNotificationProvider() = default;
    virtual platform::rx::Observable<std::pair<InGameNotificationType, std::string>> OnShowNotification()
        const = 0;
};

// Asks for a toast; the text is passed ready to show.
class IIngameNotificationModifier {
public:
    virtual ~IIngameNotificationModifier() = default;
    virtual void ShowNotification(InGameNotificationType type, const std::string& text) = 0;
};

}  // namespace corvalla::economy::ingame_notifications
