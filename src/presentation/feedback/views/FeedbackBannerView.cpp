/*
 * Builds the refusal banner on a screen canvas of its own, together with one reusable tween
 * sequence that scales it up, holds it and shrinks it again. The constructor leaves the sequence
 * paused; SetVisible(true) activates the canvas and restarts it, and its last step calls back into
 * SetVisible(false). One showing takes 0.1 + 1.0 + 0.1 = 1.2 seconds.
 */
#include "presentation/feedback/views/FeedbackBannerView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::feedback::views {

using platform::core::Vector2;
using platform::ui::RectTransform;

FeedbackBannerView::FeedbackBannerView(std::shared_ptr<platform::ui::UiSystem> ui,
                                       const ui_kit::views::WidgetBuilder& widgets,
                                       std::shared_ptr<platform::tween::TweenRunner> tweens)
    : ui_(std::move(ui)) {
    canvas_ = ui_->CreateScreenCanvas("FeedbackBanner", kSortOrder);
    panelTransform_ = widgets.AddImage(*canvas_, "Banner", RectTransform::At({0.5f, 1.0f}, {900.0f, 170.0f}, {0.0f, -330.0f}),
                                       "button/terracotta");
    panelTransform_->SetLocalScale({kRestingScale, kRestingScale});
    text_ = widgets.AddLabel(*panelTransform_, "Text", RectTransform::Stretch(30.0f, 10.0f, 30.0f, 10.0f), 50.0f,
                             platform::core::Color::White(), true, true);

    std::weak_ptr<platform::ui::Image> weak = panelTransform_;
    // The tween callbacks hold the image weakly, so the sequence does not keep it alive: once it
    // is gone, the getter answers the resting scale and the setter does nothing.
    auto scaleTo = [&tweens, weak](float scale) {
        return tweens->To<Vector2>(
            [weak] {
                auto body = weak.lock();
                return body != nullptr ? body->LocalScale() : Vector2{kRestingScale, kRestingScale};
            },
            [weak](Vector2 value) {
                if (auto body = weak.lock(); body != nullptr && !body->IsDestroyed()) {
                    body->SetLocalScale(value);
                }
            },
            Vector2{scale, scale}, kScaleDuration);
    };
    sequence_ = tweens->CreateSequence();
    sequence_->Append(scaleTo(1.0f));
    sequence_->AppendInterval(kHoldDuration);
    sequence_->Append(scaleTo(kRestingScale));
    sequence_->AppendCallback([this] { SetVisible(false); });
    // Auto-kill is off because this one sequence is replayed for each showing.
    sequence_->SetAutoKill(false);
    sequence_->Pause();
}

FeedbackBannerView::~FeedbackBannerView() {
    // Killed before the canvas goes, since its final callback captures this and reaches canvas_.
    sequence_->Kill(false);
    ui_->RemoveCanvas(*canvas_);
}

void FeedbackBannerView::SetVisible(bool visible) {
    canvas_->SetActive(visible);
    if (visible) {
        // A second request 0.8 seconds into a showing starts over and gets the full 1.2 seconds.
        sequence_->Restart();
    }
}

}  // namespace corvalla::presentation::feedback::views
