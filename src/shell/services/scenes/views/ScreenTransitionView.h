#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "shell/services/scenes/IScreenTransitionView.h"

namespace corvalla::shell::services::scenes::views {

// The cover of the screen transition: a screen canvas drawn above every other, holding one black
// image that fills the screen. It lives on a scene object of the project and is hidden (object
// and canvas inactive) except while a fade runs.
class ScreenTransitionView final : public platform::engine::Component, public IScreenTransitionView {
public:
    // Above every other canvas of the game.
    static constexpr int kSortOrder = 30000;

    // Throws ArgumentNullError without a UI system.
    explicit ScreenTransitionView(std::shared_ptr<platform::ui::UiSystem> ui);

    platform::ui::Image& FadingImage() { return *image_; }
    float Alpha() const override { return image_->GetColor().a; }
    void SetAlpha(float alpha) override;

    bool Visible() const override { return canvas_->ActiveSelf(); }
    void SetVisible(bool visible) override;

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Image> image_;
};

}  // namespace corvalla::shell::services::scenes::views
