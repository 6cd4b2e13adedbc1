/*
 * Declares the drawn side of the HUD's boost button. The interface's setters pass straight on to
 * widgets that the constructor creates once, while a second group of accessors exposes those
 * widgets by their concrete types. Time text and its visibility are set separately, so a caller
 * has to do both.
 */
#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "presentation/ad_campaign/IAdCampaignHudButtonView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::ad_campaign::views {

// The HUD's boost button: the boost icon with the factor on it, and a pill below it with the time
// left while a boost runs.
class AdCampaignHudButtonView final : public IAdCampaignHudButtonView {
public:
    AdCampaignHudButtonView(platform::ui::UiElement& parent, const ui_kit::views::WidgetBuilder& widgets);

    std::shared_ptr<ui_kit::IButton> OpenButton() const override { return openButton_; }
    void SetFactorText(const std::string& text) override { factorText_->SetText(text); }
    void SetTimeText(const std::string& text) override { timeText_->SetText(text); }
    void ShowTimeText(bool show) override { timePill_->SetActive(show); }

    // The same object as OpenButton returns, without the narrowing to IButton.
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return openButton_; }
    const std::shared_ptr<platform::ui::Label>& FactorText() const { return factorText_; }
    const std::shared_ptr<platform::ui::Label>& TimeText() const { return timeText_; }
    // Reads the flag that ShowTimeText sets; the text itself may be filled while hidden.
    bool TimeTextShown() const { return timePill_->ActiveSelf(); }

private:
    std::shared_ptr<ui_kit::views::ReactiveButton> openButton_;
    std::shared_ptr<platform::ui::Label> factorText_;
    // Parent of timeText_, so switching it hides background and text together.
    std::shared_ptr<platform::ui::UiElement> timePill_;
    std::shared_ptr<platform::ui::Label> timeText_;
};

}  // namespace corvalla::presentation::ad_campaign::views
