/*
 * Shows short toasts stacked under one container. Each call builds a fresh image with a label,
 * places it below the toasts already there, and hands the rest of its life to one tween sequence
 * that grows it, waits, shrinks it and destroys it. The container's own child list is what tells
 * how many toasts are up. The view keeps only weak references to the sequences, so that its
 * destructor can kill those still running.
 */
#include "presentation/hud/views/IngameNotificationView.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"
#include "presentation/hud/views/ScaleTweens.h"

namespace corvalla::presentation::hud::views {

using platform::ui::RectTransform;

namespace {

// The target scale picks the ease: above 0 the toast overshoots as it grows, at 0 it pulls back
// before it shrinks.
std::shared_ptr<platform::tween::Tween> EasedScaleTo(platform::tween::TweenRunner& tweens,
                                                     const std::shared_ptr<platform::ui::UiElement>& element, float scale,
                                                     float seconds) {
    auto tween = ScaleTo(tweens, element, scale, seconds);
    tween->SetEase(scale > 0.0f ? platform::tween::Ease::OutBack : platform::tween::Ease::InBack);
    return tween;
}

}  // namespace

IngameNotificationView::IngameNotificationView(std::shared_ptr<platform::ui::UiElement> container,
                                               std::shared_ptr<const ui_kit::views::WidgetBuilder> widgets,
                                               std::shared_ptr<platform::tween::TweenRunner> tweens)
    : container_(platform::core::RequireNotNull(std::move(container), "container")),
      widgets_(platform::core::RequireNotNull(std::move(widgets), "widgets")),
      tweens_(platform::core::RequireNotNull(std::move(tweens), "tweens")) {}

IngameNotificationView::~IngameNotificationView() {
    for (const auto& weak : running_) {
        if (auto sequence = weak.lock()) {
            sequence->Kill(false);
        }
    }
}

void IngameNotificationView::ShowNotification(const std::string& text, platform::core::Color backgroundColor,
                                              float durationSeconds) {
    // Drops entries whose sequence is gone or finished, so the list does not grow with every toast
    // ever shown.
    std::erase_if(running_, [](const auto& weak) {
        auto sequence = weak.lock();
        return sequence == nullptr || !sequence->IsActive();
    });
    // Below the toasts still showing.
    std::size_t slot = 0;
    for (const auto& child : container_->Children()) {
        slot += child->IsDestroyed() ? 0 : 1;
    }
    // With two toasts alive the new one takes slot 2, so y = -2 * (96 + 12) = -216; the first sits
    // at 0.
    float y = -static_cast<float>(slot) * (kItemHeight + kItemSpacing);
    auto item = widgets_->AddImage(*container_, "Toast", RectTransform::At({0.5f, 1.0f}, {760.0f, kItemHeight}, {0.0f, y}),
                                   "panel/toast", backgroundColor);
    auto label = widgets_->AddLabel(*item, "Text", RectTransform::Stretch(24.0f, 8.0f, 24.0f, 8.0f), 42.0f,
                                    platform::core::Color::White(), true);
    label->SetText(text);
    // The grow tween reads its start from the element's scale, so the toast has to be at zero
    // before the sequence plays.
    item->SetLocalScale({0.0f, 0.0f});

    auto sequence = tweens_->CreateSequence();
    sequence->Append(EasedScaleTo(*tweens_, item, 1.0f, kAppearDuration));
    // A negative duration counts as 0: the toast then shrinks as soon as it has grown, 0.4 s in
    // all.
    sequence->AppendInterval(std::max(0.0f, durationSeconds));
    sequence->Append(EasedScaleTo(*tweens_, item, 0.0f, kDisappearDuration));
    // The callback holds the toast weakly, so a waiting sequence does not keep it alive and does
    // nothing if it has gone.
    std::weak_ptr<platform::ui::UiElement> weak = item;
    sequence->AppendCallback([weak] {
        if (auto toast = weak.lock(); toast != nullptr && !toast->IsDestroyed()) {
            toast->Destroy();
        }
    });
    running_.push_back(sequence);
}

}  // namespace corvalla::presentation::hud::views
