#pragma once

#include <memory>

#include "platform/render/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "presentation/management/IOpenManagementPanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::management::views {

// A build button standing on the office in the world (a world canvas drawn through the game
// camera, so it pans and zooms with the restaurant), with an alert bubble above it that bobs
// while something can be built and always comes back to where it started.
class OpenManagementPanelView final : public IOpenManagementPanelView {
public:
    static constexpr float kMoveUpValueY = 30.0f;
    static constexpr float kMoveUpDurationFast = 0.15f;
    static constexpr float kMoveUpDurationSlow = 0.35f;

    OpenManagementPanelView(std::shared_ptr<platform::ui::UiSystem> ui, const ui_kit::views::WidgetBuilder& widgets,
                            std::shared_ptr<platform::tween::TweenRunner> tweens,
                            std::shared_ptr<const platform::render::Camera> camera, platform::core::Vector2 worldPosition);
    ~OpenManagementPanelView() override;

    std::shared_ptr<ui_kit::IButton> OpenButton() const override { return openButton_; }
    void ShowBubble(bool show) override;

    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return openButton_; }
    const std::shared_ptr<platform::ui::Image>& Bubble() const { return bubble_; }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<ui_kit::views::ReactiveButton> openButton_;
    std::shared_ptr<platform::ui::Image> bubble_;
    std::shared_ptr<platform::tween::Sequence> bob_;
};

}  // namespace corvalla::presentation::management::views
