#pragma once

#include <memory>
#include <string>

#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"
#include "presentation/ui_kit/ISlidingBubbleView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"

namespace corvalla::presentation::ui_kit::views {

// The sliding bubble: it starts out of sight (moved right by its own width) and slides in and
// out over a second. A slide kills the one running before it, so the bubble turns back from
// where it is instead of two tweens pulling it both ways.
class BubbleView final : public ISlidingBubbleView {
public:
    static constexpr float kSlideSeconds = 1.0f;

    struct Parts {
        std::shared_ptr<platform::ui::UiElement> bubbleParent;  // the rect that slides
        std::shared_ptr<ReactiveButton> button;
        std::shared_ptr<platform::ui::Image> iconImage;
    };

    // Icons are looked up by name in the atlas named iconAtlas.
    BubbleView(Parts parts, std::shared_ptr<platform::tween::TweenRunner> tweens,
               std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases, std::string iconAtlas);
    ~BubbleView() override;

    std::shared_ptr<IButton> Button() const override { return button_; }
    void SetIcon(const std::string& spriteName) override;
    void SlideIn() override;
    void SlideOut() override;

private:
    void SlideTo(float x);
    float Width() const;

    std::shared_ptr<platform::ui::UiElement> bubbleParent_;
    std::shared_ptr<ReactiveButton> button_;
    std::shared_ptr<platform::ui::Image> iconImage_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<const platform::render::SpriteAtlasRegistry> atlases_;
    std::string iconAtlas_;
    std::shared_ptr<platform::tween::Tween> slide_;
};

}  // namespace corvalla::presentation::ui_kit::views
