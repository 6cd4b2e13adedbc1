/*
 * Slides a bubble by tweening the anchored x of its parent rect between 0, in view, and the rect's
 * own width, out of view. Both directions go through SlideTo, which keeps the running tween in
 * slide_ so that the next slide or the destructor can kill it.
 */
#include "presentation/ui_kit/views/BubbleView.h"

#include "platform/core/Errors.h"

namespace corvalla::presentation::ui_kit::views {

BubbleView::BubbleView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens,
                       std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases, std::string iconAtlas)
    : bubbleParent_(platform::core::RequireNotNull(std::move(parts.bubbleParent), "bubbleParent")),
      button_(platform::core::RequireNotNull(std::move(parts.button), "button")),
      iconImage_(platform::core::RequireNotNull(std::move(parts.iconImage), "iconImage")),
      tweens_(platform::core::RequireNotNull(std::move(tweens), "tweens")),
      atlases_(platform::core::RequireNotNull(std::move(atlases), "atlases")),
      iconAtlas_(std::move(iconAtlas)) {
    // The width is read at construction, so the rect must have its size by now; one 200 wide
    // starts at x 200.
    bubbleParent_->SetAnchoredPosition({Width(), bubbleParent_->AnchoredPosition().y});
}

BubbleView::~BubbleView() {
    if (slide_ != nullptr) {
        slide_->Kill(false);
    }
}

void BubbleView::SetIcon(const std::string& spriteName) {
    iconImage_->SetSprite(atlases_->FindSprite(iconAtlas_, spriteName));
}

void BubbleView::SlideIn() {
    SlideTo(0.0f);
}

void BubbleView::SlideOut() {
    SlideTo(Width());
}

void BubbleView::SlideTo(float x) {
    if (slide_ != nullptr) {
        slide_->Kill(false);
    }
    // The tween's closures hold the rect weakly, so a slide does not keep it alive.
    std::weak_ptr<platform::ui::UiElement> weak = bubbleParent_;
    slide_ = tweens_->To<float>(
        [weak] {
            auto bubble = weak.lock();
            return bubble != nullptr ? bubble->AnchoredPosition().x : 0.0f;
        },
        [weak](float value) {
            if (auto bubble = weak.lock(); bubble != nullptr && !bubble->IsDestroyed()) {
                // Only x is animated; y is read afresh at each step, so a vertical move made
                // meanwhile survives.
                bubble->SetAnchoredPosition({value, bubble->AnchoredPosition().y});
            }
        },
        x, kSlideSeconds);
}

float BubbleView::Width() const {
    return bubbleParent_->CanvasRect().width;
}

}  // namespace corvalla::presentation::ui_kit::views
