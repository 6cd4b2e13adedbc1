#pragma once

#include <memory>

#include "economy/staff/notification/IStaffFiredNotificationView.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"

namespace corvalla::presentation::hud::views {

// The staff-quit notice on the HUD: a card that grows in, stays five seconds and shrinks away.
// A new notice kills the one still running, so its hide cannot cut the new one short.
class StaffFiredNotificationView final : public economy::staff::notification::IStaffFiredNotificationView {
public:
    static constexpr float kAnimationDuration = 0.25f;
    static constexpr float kShowSeconds = 5.0f;

    struct Parts {
        std::shared_ptr<platform::ui::UiElement> parent;  // the card that is scaled
        std::shared_ptr<platform::ui::Label> firedText;
        std::shared_ptr<platform::ui::Label> firedByAreaText;
    };

    // Starts hidden.
    StaffFiredNotificationView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~StaffFiredNotificationView() override;
    StaffFiredNotificationView(const StaffFiredNotificationView&) = delete;
    StaffFiredNotificationView& operator=(const StaffFiredNotificationView&) = delete;

    void ShowNotification(const std::string& title, const std::string& body) override;
    void Hide(bool instant) override;

    const Parts& Widgets() const { return parts_; }

private:
    void KillRunning();
    std::shared_ptr<platform::tween::Tween> ScaleTo(float scale);

    Parts parts_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
    std::shared_ptr<platform::tween::Tween> hide_;
};

}  // namespace corvalla::presentation::hud::views
