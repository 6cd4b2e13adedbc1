#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashCharacterView.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::instant_cash::views {

// The VIP guest's offer button in the world, on a world canvas above the guest's head (it pans
// and zooms with the restaurant). It shows while it can be tapped: while the guest waits at its
// spot, not while it walks or between visits.
class InstantCashCharacterView final : public economy::instant_cash::IInstantCashCharacterView {
public:
    // Above the guest's feet, clear of its head.
    static constexpr float kRaiseWorldUnits = 1.35f;

    InstantCashCharacterView(std::shared_ptr<platform::ui::UiSystem> ui,
                             const ui_kit::views::WidgetBuilder& widgets,
                             std::shared_ptr<const platform::render::Camera> camera);
    ~InstantCashCharacterView() override;
    InstantCashCharacterView(const InstantCashCharacterView&) = delete;
    InstantCashCharacterView& operator=(const InstantCashCharacterView&) = delete;

    void SetPosition(const platform::core::Vector3& position) override;
    void SetButtonActive(bool active) override;
    platform::rx::Observable<platform::rx::Unit> OnButtonClicked() const override {
        return button_->OnButtonClicked();
    }

    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return button_; }
    const std::shared_ptr<platform::ui::Canvas>& Canvas() const { return canvas_; }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<ui_kit::views::ReactiveButton> button_;
};

}  // namespace corvalla::presentation::instant_cash::views
