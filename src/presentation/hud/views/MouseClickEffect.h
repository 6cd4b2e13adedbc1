#pragma once

#include <memory>

#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/engine/Input.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::hud::views {

// A short ring that grows where the player taps: on every press of the primary pointer (a single
// finger counts), it restarts from nothing at the press and grows to full size in 0.2 s, then
// hides. It lies on a canvas above every other and takes no pointer hits, so it never blocks the
// taps it answers. A press while two or more fingers touch shows no ring.
class MouseClickEffect final : public platform::di::ITickable {
public:
    static constexpr int kSortOrder = 1000;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kRingSize = 120.0f;

    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<platform::ui::UiSystem, ui_kit::views::WidgetBuilder,
                                            platform::tween::TweenRunner, platform::engine::Input>;

    MouseClickEffect(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                     std::shared_ptr<platform::tween::TweenRunner> tweens, std::shared_ptr<platform::engine::Input> input);
    ~MouseClickEffect() override;
    MouseClickEffect(const MouseClickEffect&) = delete;
    MouseClickEffect& operator=(const MouseClickEffect&) = delete;

    void Tick() override;

    const std::shared_ptr<platform::ui::Image>& Ring() const { return clickEffect_; }

private:
    void ShowAt(platform::core::Vector2 screenPosition);

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<platform::engine::Input> input_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Image> clickEffect_;
    std::shared_ptr<platform::tween::Tween> scaleTween_;
};

}  // namespace corvalla::presentation::hud::views
