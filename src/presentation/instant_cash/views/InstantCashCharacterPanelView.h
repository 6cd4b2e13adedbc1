/*
 * Declares the panel view through which a controller sets the offer's texts and icon and reaches
 * its two buttons. The interface methods expose the buttons as IButton, while a second set of
 * getters gives read access to the concrete widgets and the frame. The setters write straight to
 * widgets that the constructor has created, so they can be used as soon as the view exists.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/instant_cash/IInstantCashCharacterPanelView.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::instant_cash::views {

// The VIP offer drawn on the shared panel frame: the guest's icon, the sum, "Watch" and
// "No, thanks". The close button and the background close it; the guest stays until answered.
class InstantCashCharacterPanelView final : public panels::views::PanelView,
                                            public IInstantCashCharacterPanelView {
public:
    // ui and widgets must not be null, as both are dereferenced to build the frame.
    InstantCashCharacterPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                  std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                  std::shared_ptr<platform::tween::TweenRunner> tweens);

    void SetCashAmountText(const std::string& text) override { cashAmountText_->SetText(text); }
    void SetIcon(const std::string& spriteName) override;
    // Writes to the label inside the button, not to the button itself, so it depends on the
    // constructor having found a "Caption" label there.
    void SetYesButtonText(const std::string& text) override { yesText_->SetText(text); }
    void SetNoButtonText(const std::string& text) override { noText_->SetText(text); }
    // Returns a shared pointer to the same button that DrawnYesButton exposes by its concrete
    // type, so a subscription made through either sees the same clicks.
    std::shared_ptr<ui_kit::IButton> YesButton() const override { return yesButton_; }
    std::shared_ptr<ui_kit::IButton> NoButton() const override { return noButton_; }

    // The references returned from here on refer to members and are valid only as long as this
    // view.
    const panels::views::PanelFrame& Frame() const { return *frame_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& DrawnYesButton() const { return yesButton_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& DrawnNoButton() const { return noButton_; }
    const std::shared_ptr<platform::ui::Label>& CashAmountText() const { return cashAmountText_; }
    const std::shared_ptr<platform::ui::Label>& NoText() const { return noText_; }
    const std::shared_ptr<platform::ui::Image>& Icon() const { return icon_; }

private:
    // Takes over a finished frame. It is private so that the frame always comes from the public
    // constructor, with this panel's name, title and size.
    InstantCashCharacterPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                  std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                  std::unique_ptr<panels::views::PanelFrame> frame);

    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<ui_kit::views::WidgetBuilder> widgets_;
    // Sole owner of the frame. Members are destroyed in reverse order, so the widget pointers
    // below are released first, then the frame, and the builder and UI system after it.
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::Image> icon_;
    std::shared_ptr<platform::ui::Label> cashAmountText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> yesButton_;
    std::shared_ptr<platform::ui::Label> yesText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> noButton_;
    std::shared_ptr<platform::ui::Label> noText_;
};

}  // namespace corvalla::presentation::instant_cash::views
