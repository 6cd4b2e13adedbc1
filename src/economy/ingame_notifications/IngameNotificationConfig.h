#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/ingame_notifications/IIngameNotificationConfig.h"

namespace corvalla::economy::ingame_notifications {

// The toasts' configuration asset. Every notification type must have an item and the show
// duration must be a finite number of 0 or more: a configuration that breaks either is refused at
// construction (InvalidOperationError naming the type or ArgumentOutOfRangeError naming
// "showDuration"), not when a toast is first shown. The first item of a type counts.
class IngameNotificationConfig final : public IIngameNotificationConfig {
public:
    struct IngameNotificationTypeConfigItem {
        InGameNotificationType Type;
        std::string FallbackIcon;
        platform::core::Color BackgroundColor;
    };

    IngameNotificationConfig(float showDuration, std::vector<IngameNotificationTypeConfigItem> items);

    const std::string& GetIconForNotificationType(InGameNotificationType type) const override;
    platform::core::Color GetBackgroundColorForNotificationType(InGameNotificationType type) const override;
    float ShowDuration() const override { return showDuration_; }

private:
    float showDuration_;
    std::map<InGameNotificationType, IngameNotificationTypeConfigItem> items_;
};

}  // namespace corvalla::economy::ingame_notifications
