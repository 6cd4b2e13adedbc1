#pragma once

#include <string>
#include <vector>

#include "economy/ingame_notifications/IIngameNotificationView.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::ingame_notifications {

// The toasts until the HUD is drawn: keeps every toast it was asked to show.
class HeadlessIngameNotificationView final : public IIngameNotificationView {
public:
    using Interfaces = platform::di::Interfaces<IIngameNotificationView>;
    using Dependencies = platform::di::Deps<>;

    struct Toast {
        std::string text;
        platform::core::Color color;
        float duration;
    };

    void ShowNotification(const std::string& text, platform::core::Color color, float duration) override {
        toasts.push_back({text, color, duration});
    }

    std::vector<Toast> toasts;
};

}  // namespace corvalla::economy::ingame_notifications
