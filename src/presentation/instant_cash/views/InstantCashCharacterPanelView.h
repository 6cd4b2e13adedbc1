#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashCharacterPanelView.h"
#include "platform/rx/IDisposable.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::instant_cash::views {

// The VIP offer drawn on the shared panel frame: the guest's icon, the sum, "Watch" and
// "No, thanks". The close button and the background close it; the guest stays until answered.
class InstantCashCharacterPanelView final : public panels::views::PanelView,
                                            public economy::instant_cash::IInstantCashCharacterPanelView {
public:
    InstantCashCharacterPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                  std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                  std::shared_ptr<platform::tween::TweenRunner> tweens,
                                  std::shared_ptr<InstantCashConfig> instantCashConfig);
    ~InstantCashCharacterPanelView() override;

    void SetCashAmountText(const std::string& text) override { cashAmountText_->SetText(text); }
    void SetIcon(economy::instant_cash::InstantCashBubbleIconVariant iconVariant) override;
    void SetYesButtonText(const std::string& text) override { yesText_->SetText(text); }
    void SetNoButtonText(const std::string& text) override { noText_->SetText(text); }
    void SetYesButtonInteractable(bool interactable) override { yesButton_->SetInteractable(interactable); }
    platform::rx::Observable<platform::rx::Unit> OnYesClicked() const override { return yesButton_->OnButtonClicked(); }
    platform::rx::Observable<platform::rx::Unit> OnNoClicked() const override { return noButton_->OnButtonClicked(); }
    void Open() override { PanelView::Open(); }
    void Close() override { PanelView::Close(); }
    bool IsOpen() const override { return Visible(); }

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& YesButton() const { return yesButton_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& NoButton() const { return noButton_; }
    const std::shared_ptr<platform::ui::Label>& CashAmountText() const { return cashAmountText_; }
    const std::shared_ptr<platform::ui::Label>& NoText() const { return noText_; }
    const std::shared_ptr<platform::ui::Image>& Icon() const { return icon_; }

private:
    InstantCashCharacterPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                  std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                  std::unique_ptr<panels::views::PanelFrame> frame,
                                  std::shared_ptr<InstantCashConfig> instantCashConfig);

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<InstantCashConfig> instantCashConfig_;
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Label> cashAmountText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> yesButton_;
    std::shared_ptr<platform::ui::Label> yesText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> noButton_;
    std::shared_ptr<platform::ui::Label> noText_;
    platform::rx::DisposablePtr closeClicks_;
};

}  // namespace corvalla::presentation::instant_cash::views
