/*
 * Drives a single reusable card through two tween handles: one sequence that grows the card and
 * waits, and a separate hide tween that the sequence starts at its end. Showing a notice cancels
 * both before it starts over, and the destructor cancels them too. The card is deactivated once it
 * has shrunk.
 */
#include "presentation/hud/views/StaffFiredNotificationView.h"

#include "platform/core/Errors.h"
#include "presentation/hud/views/ScaleTweens.h"

namespace corvalla::presentation::hud::views {

StaffFiredNotificationView::StaffFiredNotificationView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens)
    : parts_(std::move(parts)), tweens_(platform::core::RequireNotNull(std::move(tweens), "tweens")) {
    platform::core::RequireNotNull(parts_.parent, "parent");
    platform::core::RequireNotNull(parts_.firedText, "firedText");
    platform::core::RequireNotNull(parts_.firedByAreaText, "firedByAreaText");
    Hide(true);
}

StaffFiredNotificationView::~StaffFiredNotificationView() {
    // The sequence's callback captures a bare this, so it must not outlive the view.
    KillRunning();
}

void StaffFiredNotificationView::ShowNotification(const std::string& title, const std::string& body) {
    KillRunning();
    parts_.firedText->SetText(title);
    parts_.firedByAreaText->SetText(body);
    parts_.parent->SetActive(true);
    sequence_ = tweens_->CreateSequence();
    // Grows from whatever scale the card has now, so a notice that interrupts another does not
    // restart from zero.
    sequence_->Append(ScaleTo(1.0f));
    sequence_->AppendInterval(kShowSeconds);
    // Hide(false) leaves sequence_ alone, so the sequence is not killed from inside its own
    // callback. The notice takes 0.25 + 5 + 0.25 = 5.5 s in all.
    sequence_->AppendCallback([this] { Hide(false); });
}

void StaffFiredNotificationView::Hide(bool instant) {
    if (hide_ != nullptr) {
        hide_->Kill(false);
        hide_ = nullptr;
    }
    if (instant) {
        if (sequence_ != nullptr) {
            sequence_->Kill(false);
            sequence_ = nullptr;
        }
        // The next notice grows from the current scale, so an instant hide resets it to zero as
        // well as deactivating the card.
        parts_.parent->SetLocalScale({0.0f, 0.0f});
        parts_.parent->SetActive(false);
        return;
    }
    hide_ = ScaleTo(0.0f);
    std::weak_ptr<platform::ui::UiElement> weak = parts_.parent;
    hide_->OnComplete([weak] {
        if (auto parent = weak.lock(); parent != nullptr && !parent->IsDestroyed()) {
            parent->SetActive(false);
        }
    });
}

void StaffFiredNotificationView::KillRunning() {
    if (sequence_ != nullptr) {
        sequence_->Kill(false);
        sequence_ = nullptr;
    }
    if (hide_ != nullptr) {
        hide_->Kill(false);
        hide_ = nullptr;
    }
}

std::shared_ptr<platform::tween::Tween> StaffFiredNotificationView::ScaleTo(float scale) {
    // The views:: prefix is needed, as this member hides the free function of the same name.
    auto tween = views::ScaleTo(*tweens_, parts_.parent, scale, kAnimationDuration);
    // Overshoots on the way in; pulls back before it shrinks on the way out.
    tween->SetEase(scale > 0.0f ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack);
    return tween;
}

}  // namespace corvalla::presentation::hud::views
