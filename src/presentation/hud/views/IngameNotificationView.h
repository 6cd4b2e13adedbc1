#pragma once

#include <memory>
#include <vector>

#include "economy/ingame_notifications/IIngameNotificationView.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiElement.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::hud::views {

// The HUD's toast container: each toast is a new item on a coloured background that grows in,
// stays for its time, shrinks away and is destroyed. Toasts showing at once stack downwards.
class IngameNotificationView final : public economy::ingame_notifications::IIngameNotificationView {
public:
    static constexpr float kAppearDuration = 0.2f;
    static constexpr float kDisappearDuration = 0.2f;
    static constexpr float kItemHeight = 96.0f;
    static constexpr float kItemSpacing = 12.0f;

    IngameNotificationView(std::shared_ptr<platform::ui::UiElement> container,
                           std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets,
                           std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~IngameNotificationView() override;
    IngameNotificationView(const IngameNotificationView&) = delete;
    IngameNotificationView& operator=(const IngameNotificationView&) = delete;

    void ShowNotification(const std::string& text, platform::core::Color backgroundColor, float durationSeconds) override;

    const std::shared_ptr<platform::ui::UiElement>& Container() const { return container_; }

private:
    std::shared_ptr<platform::ui::UiElement> container_;
    std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::vector<std::weak_ptr<platform::tween::Sequence>> running_;
};

}  // namespace corvalla::presentation::hud::views
