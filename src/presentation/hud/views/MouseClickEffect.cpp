/*
 * Plays one reusable ring at the point of a tap. Each tick reads touches first and the left mouse
 * button only when no finger is down, and a fresh press goes on to be mapped to the canvas and to
 * restart the ring's scale tween. The canvas and the ring are made once in the constructor, and
 * the canvas is removed again in the destructor.
 */
#include "presentation/hud/views/MouseClickEffect.h"

#include "platform/engine/MouseButton.h"
#include "platform/ui/RectTransform.h"
#include "presentation/hud/views/ScaleTweens.h"

namespace corvalla::presentation::hud::views {

using platform::ui::RectTransform;

MouseClickEffect::MouseClickEffect(std::shared_ptr<platform::ui::UiSystem> ui,
                                   std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                   std::shared_ptr<platform::tween::TweenRunner> tweens,
                                   std::shared_ptr<platform::engine::Input> input)
    : ui_(std::move(ui)), tweens_(std::move(tweens)), input_(std::move(input)) {
    canvas_ = ui_->CreateScreenCanvas("ClickEffect", kSortOrder);
    clickEffect_ = widgets->AddImage(*canvas_, "ClickRing", RectTransform::At({0.0f, 0.0f}, {kRingSize, kRingSize}),
                                     "effect/tapRing");
    // With the pivot in the middle, the ring is centred on the tap and grows evenly around it.
    clickEffect_->SetPivot({0.5f, 0.5f});
    clickEffect_->SetRaycastTarget(false);
    clickEffect_->SetActive(false);
}

MouseClickEffect::~MouseClickEffect() {
    if (scaleTween_ != nullptr) {
        scaleTween_->Kill(false);
    }
    ui_->RemoveCanvas(*canvas_);
}

void MouseClickEffect::Tick() {
    if (input_->TouchCount() > 1) {
        return;
    }
    if (input_->TouchCount() == 1) {
        const auto& touch = input_->GetTouch(0);
        if (touch.phase == platform::engine::TouchPhase::Began) {
            ShowAt(touch.position);
        }
        // Returns even when the finger was already down, so the mouse check below cannot show a
        // second ring for the same touch.
        return;
    }
    if (input_->WasMouseButtonPressed(platform::engine::MouseButton::Left)) {
        ShowAt(input_->MousePosition());
    }
}

void MouseClickEffect::ShowAt(platform::core::Vector2 screenPosition) {
    auto canvasPoint = canvas_->ScreenPointToCanvas(screenPosition);
    // A point that does not map to the canvas leaves a ring that is still growing as it is.
    if (!canvasPoint) {
        return;
    }
    // The old tween has to go first: it would write its own scale to the shared ring, and its
    // completion would hide the new one early.
    if (scaleTween_ != nullptr) {
        scaleTween_->Kill(false);
    }
    clickEffect_->SetAnchoredPosition(*canvasPoint);
    clickEffect_->SetLocalScale({0.0f, 0.0f});
    clickEffect_->SetActive(true);
    std::weak_ptr<platform::ui::Image> weak = clickEffect_;
    scaleTween_ = ScaleTo(*tweens_, clickEffect_, 1.0f, kGrowSeconds);
    scaleTween_->OnComplete([weak] {
        if (auto ring = weak.lock(); ring != nullptr && !ring->IsDestroyed()) {
            ring->SetActive(false);
        }
    });
}

}  // namespace corvalla::presentation::hud::views
