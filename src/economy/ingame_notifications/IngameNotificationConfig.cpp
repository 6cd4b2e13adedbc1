/*
 * Builds a lookup from notification type to its icon and background colour, and checks it
 * completely in the constructor. The getters rely on that check and do no handling of their own
 * for a missing type.
 */
#include "economy/ingame_notifications/IngameNotificationConfig.h"

#include <cmath>
#include <string>

#include "foundation/extensions/EnumHelper.h"
#include "platform/core/Errors.h"

namespace corvalla::economy::ingame_notifications {

IngameNotificationConfig::IngameNotificationConfig(float showDuration,
                                                   std::vector<IngameNotificationTypeConfigItem> items)
    : showDuration_(showDuration) {
    // The finite test is needed for NaN, which compares false with 0 and would pass the second
    // test alone.
    if (!std::isfinite(showDuration) || showDuration < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("showDuration",
                                                      "The toasts' show duration must be a finite "
                                                      "number of 0 or more");
    }
    // emplace leaves an existing key untouched, so with two Wage items the second is dropped.
    for (auto& item : items) {
        items_.emplace(item.Type, std::move(item));
    }
    for (InGameNotificationType type :
         foundation::extensions::EnumHelper<InGameNotificationType>::Iterator()) {
        if (!items_.contains(type)) {
            throw platform::core::InvalidOperationError(
                "IngameNotificationConfig has no item for the notification type " +
                foundation::extensions::EnumHelper<InGameNotificationType>::Name(type));
        }
    }
}

const std::string& IngameNotificationConfig::GetIconForNotificationType(InGameNotificationType type) const {
    // The constructor guarantees an entry for each listed type. The reference stays valid as long
    // as this configuration lives.
    return items_.at(type).FallbackIcon;
}

platform::core::Color IngameNotificationConfig::GetBackgroundColorForNotificationType(
    InGameNotificationType type) const {
    return items_.at(type).BackgroundColor;
}

}  // namespace corvalla::economy::ingame_notifications
