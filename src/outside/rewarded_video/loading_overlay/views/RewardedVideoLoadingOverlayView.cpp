/*
 * Builds the overlay on a canvas of its own and animates it in and out. Each Show replaces the
 * running sequence with a new one that joins two tweens, the cover's alpha and the spinner's
 * scale. The canvas is active from the start of a show until the end of a completed hide, so its
 * active flag also tells Show whether there is anything to hide.
 */
#include "outside/rewarded_video/loading_overlay/views/RewardedVideoLoadingOverlayView.h"

#include "platform/ui/RectTransform.h"

namespace corvalla::outside::rewarded_video::loading_overlay::views {

using platform::core::Vector2;
using platform::ui::RectTransform;

RewardedVideoLoadingOverlayView::RewardedVideoLoadingOverlayView(
    std::shared_ptr<platform::ui::UiSystem> ui, const presentation::ui_kit::views::WidgetBuilder& widgets,
    std::shared_ptr<platform::tween::TweenRunner> tweens)
    : ui_(std::move(ui)), tweens_(std::move(tweens)) {
    canvas_ = ui_->CreateScreenCanvas("RewardedVideoLoadingOverlay", kSortOrder);
    overlayImage_ = widgets.AddImage(*canvas_, "Overlay", RectTransform::Stretch(), {}, kOverlayColor);
    overlayImage_->SetRaycastTarget(true);
    spinner_ = widgets.AddImage(*canvas_, "Spinner", RectTransform::At({0.5f, 0.5f}, {200.0f, 200.0f}),
                                "icon/video");
    // Remembered here because the fades overwrite the image's alpha: after a hide it is 0, and the
    // next show still needs 0.6 as its target.
    defaultBackgroundAlpha_ = overlayImage_->GetColor().a;
    // Hidden until a video loads: a hidden overlay takes no pointer hits.
    canvas_->SetActive(false);
}

RewardedVideoLoadingOverlayView::~RewardedVideoLoadingOverlayView() {
    // The hide sequence's completion callback uses this object and its canvas, so it must be
    // stopped before either goes.
    if (sequence_ != nullptr) {
        sequence_->Kill(false);
    }
    ui_->RemoveCanvas(*canvas_);
}

void RewardedVideoLoadingOverlayView::Show(bool show) {
    // Only hiding is skipped; a second Show(true) restarts the fade from 0.
    if (!show && !canvas_->ActiveSelf()) {
        return;  // already hidden (the first state, Ready, at start)
    }
    // Without this, a hide still under way could complete after a new show and switch the canvas
    // off.
    if (sequence_ != nullptr) {
        sequence_->Kill(false);
    }
    // Showing runs scale 0 to 1 and alpha 0 to 0.6, hiding the reverse. A hide that interrupts a
    // show at alpha 0.3 therefore jumps to 0.6 first.
    const float startScale = show ? 0.0f : 1.0f;
    const float endScale = show ? 1.0f : 0.0f;
    const float startAlpha = show ? 0.0f : defaultBackgroundAlpha_;
    const float endAlpha = show ? defaultBackgroundAlpha_ : 0.0f;
    // The tweens below get only a getter and an end value, so the start values have to be on the
    // widgets beforehand.
    spinner_->SetLocalScale({startScale, startScale});
    auto color = overlayImage_->GetColor();
    color.a = startAlpha;
    overlayImage_->SetColor(color);

    // Weak, so that a tween doesn't keep the widgets alive; its setter skips the step once a
    // widget is gone or destroyed.
    std::weak_ptr<platform::ui::Image> image = overlayImage_;
    std::weak_ptr<platform::ui::Image> spinner = spinner_;
    auto fade = tweens_->To<float>(
        [image] {
            auto target = image.lock();
            return target != nullptr ? target->GetColor().a : 0.0f;
        },
        [image](float alpha) {
            if (auto target = image.lock(); target != nullptr && !target->IsDestroyed()) {
                auto faded = target->GetColor();
                faded.a = alpha;
                target->SetColor(faded);
            }
        },
        endAlpha, kAppearDuration);
    fade->SetEase(platform::tween::Ease::InOutSine);
    auto scale = tweens_->To<Vector2>(
        [spinner] {
            auto target = spinner.lock();
            return target != nullptr ? target->LocalScale() : Vector2{};
        },
        [spinner](Vector2 value) {
            if (auto target = spinner.lock(); target != nullptr && !target->IsDestroyed()) {
                target->SetLocalScale(value);
            }
        },
        Vector2{endScale, endScale}, kAppearDuration);
    scale->SetEase(platform::tween::Ease::InOutSine);
    sequence_ = tweens_->CreateSequence();
    sequence_->Join(fade);
    sequence_->Join(scale);
    if (show) {
        canvas_->SetActive(true);
    } else {
        // The canvas stays active, and keeps taking pointer hits, until the 0.25 s fade ends.
        sequence_->OnComplete([this] { canvas_->SetActive(false); });
    }
}

}  // namespace corvalla::outside::rewarded_video::loading_overlay::views
