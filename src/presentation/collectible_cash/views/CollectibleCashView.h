#pragma once

#include <memory>
#include <string>

#include "economy/collectible_cash/ICollectibleCashView.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"
#include "world/views/WorldSprites.h"

namespace corvalla::presentation::collectible_cash::views {

// The tip jar on the lobby's back host stand: the jar drawn in the world, and over it, on a world
// canvas (so it pans and zooms with the restaurant), the tap button with a hand that bobs above
// the jar. The button covers the jar and the hand and is shown only while the jar holds tips.
class CollectibleCashView final : public economy::collectible_cash::ICollectibleCashView {
public:
    // Where the jar stands, on the back host stand, from the lobby's anchor (the lobby's middle).
    static constexpr platform::core::Vector3 kJarOffset{1.02f, 1.75f, 0.0f};
    // The hand's resting and raised heights on the button, in canvas units.
    static constexpr float kIconRestY = 40.0f;
    static constexpr float kIconTargetY = 62.0f;
    static constexpr float kIconHoverSeconds = 0.6f;

    CollectibleCashView(std::shared_ptr<platform::ui::UiSystem> ui,
                        const ui_kit::views::WidgetBuilder& widgets,
                        std::shared_ptr<const platform::render::Camera> camera,
                        std::shared_ptr<platform::tween::TweenRunner> tweens,
                        std::shared_ptr<const world::views::WorldSprites> sprites,
                        const std::shared_ptr<platform::engine::SceneObject>& lobby);
    ~CollectibleCashView() override;
    CollectibleCashView(const CollectibleCashView&) = delete;
    CollectibleCashView& operator=(const CollectibleCashView&) = delete;

    void SetJarSprite(const std::string& spriteName) override;
    void SetCollectButtonVisible(bool visible) override;
    platform::core::Vector3 CashGainAnchorPosition() const override;
    platform::rx::Observable<platform::rx::Unit> OnCollectClicked() const override {
        return collectButton_->OnButtonClicked();
    }
    platform::rx::DisposablePtr StartIconHover() override;

    const std::shared_ptr<platform::engine::SceneObject>& Jar() const { return jar_; }
    const std::shared_ptr<platform::render::SpriteRenderer>& JarImage() const { return jarImage_; }
    const std::string& JarSprite() const { return jarSprite_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& CollectButton() const { return collectButton_; }
    const std::shared_ptr<platform::ui::Image>& ClickIcon() const { return clickIconImage_; }
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<const world::views::WorldSprites> sprites_;
    std::shared_ptr<platform::engine::SceneObject> jar_;
    std::shared_ptr<platform::engine::SceneObject> cashGainAnchor_;
    std::shared_ptr<platform::render::SpriteRenderer> jarImage_;
    std::string jarSprite_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<ui_kit::views::ReactiveButton> collectButton_;
    std::shared_ptr<platform::ui::Image> clickIconImage_;
};

}  // namespace corvalla::presentation::collectible_cash::views
