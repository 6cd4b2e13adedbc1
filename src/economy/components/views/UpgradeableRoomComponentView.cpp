/*
 * Draws one component sprite at a given level and pulses its flash colour while highlighted.
 * UpdateComponent is the common step: it pauses the flash, clears it and applies the level's look,
 * and both Highlight and StopHighlight go through it. The looping sequence is built on the first
 * Highlight, then paused and replayed until OnDestroy kills it.
 */
#include "economy/components/views/UpgradeableRoomComponentView.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::components::views {

UpgradeableRoomComponentView::UpgradeableRoomComponentView(
    std::shared_ptr<platform::render::SpriteRenderer> renderer, ComponentLevelLooks looks,
    std::shared_ptr<const ComponentHighlightVisualConfig> highlight,
    std::shared_ptr<platform::tween::TweenRunner> tweens, SpriteLookup sprites)
    : renderer_(std::move(renderer)),
      looks_(std::move(looks)),
      highlight_(std::move(highlight)),
      tweens_(std::move(tweens)),
      sprites_(std::move(sprites)) {
    if (!renderer_) {
        throw platform::core::ArgumentNullError("renderer");
    }
    if (!highlight_) {
        throw platform::core::ArgumentNullError("highlight");
    }
    if (!tweens_) {
        throw platform::core::ArgumentNullError("tweens");
    }
}

void UpgradeableRoomComponentView::PauseFlash() {
    if (flash_) {
        flash_->Pause();
    }
}

bool UpgradeableRoomComponentView::IsFlashing() const {
    return flash_ && flash_->IsPlaying();
}

void UpgradeableRoomComponentView::UpdateComponent(int level) {
    PauseFlash();
    const auto& icon = looks_.ForLevel(level);
    renderer_->SetEnabled(icon.IsVisible);
    // Pausing can leave the flash part way up, so its amount is put back to 0.
    renderer_->SetFlash(flashColor_, 0.0f);
    // A name the lookup can't find, or an empty lookup, leaves the former sprite in place.
    if (icon.IsVisible && !icon.Sprite.empty() && sprites_) {
        if (const auto* sprite = sprites_(icon.Sprite)) {
            renderer_->SetSprite(sprite);
        }
    }
}

void UpgradeableRoomComponentView::Highlight(int currentLevel, int nextLevel) {
    flashColor_ = currentLevel <= 0 ? highlight_->LockedFlashColor : highlight_->UnlockedFlashColor;
    // At level 0 the component is shown as it would look next: Highlight(0, 1) shows level 1 in
    // the locked colour, while Highlight(2, 3) shows level 2 in the unlocked one.
    UpdateComponent(currentLevel > 0 ? currentLevel : nextLevel);
    if (flash_) {
        flash_->Play();
        return;
    }
    auto renderer = renderer_;
    // The colour is read at each step, so a replayed sequence takes the one set by the latest
    // Highlight.
    auto color = [this] { return flashColor_; };
    auto up = tweens_->Value<float>(0.0f, highlight_->TargetFlashAmount, highlight_->HighlightEffectDuration,
                                    [renderer, color](float amount) { renderer->SetFlash(color(), amount); });
    auto down =
        tweens_->Value<float>(highlight_->TargetFlashAmount, 0.0f, highlight_->HighlightEffectDuration,
                              [renderer, color](float amount) { renderer->SetFlash(color(), amount); });
    flash_ = tweens_->CreateSequence();
    flash_->Append(up).Append(down);
    flash_->SetLoops(-1).SetAutoKill(false);
}

void UpgradeableRoomComponentView::StopHighlight(int currentLevel) {
    PauseFlash();
    UpdateComponent(currentLevel);
}

void UpgradeableRoomComponentView::OnDestroy() {
    if (flash_) {
        // The tweens' colour callback reaches into this view, so the sequence must not outlive it.
        auto flash = std::move(flash_);
        flash->Kill();
    }
}

}  // namespace corvalla::economy::components::views
