/*
 * Declares the boost panel's view, which joins two bases: PanelView for the panel framework and
 * IAdCampaignPanelView for the controller. The interface's setters forward to widgets that are
 * created once in the constructor and used without null checks. A second group of accessors gives
 * read access to the frame and the concrete widgets.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "presentation/ad_campaign/IAdCampaignPanelView.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::ad_campaign::views {

// The boost panel drawn: the shared panel frame with the offer, a bar of the time left against the
// most, and the video button.
class AdCampaignPanelView final : public panels::views::PanelView, public IAdCampaignPanelView {
public:
    // Both ui and widgets must be non-null, as they are dereferenced to build the frame.
    AdCampaignPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                        std::shared_ptr<platform::tween::TweenRunner> tweens);

    void SetDescriptionText(const std::string& text) override { descriptionText_->SetText(text); }
    void SetTimeText(const std::string& text) override { timeText_->SetText(text); }
    void SetMaxTimeText(const std::string& text) override { maxTimeText_->SetText(text); }
    void SetWatchButtonText(const std::string& text) override { watchButtonText_->SetText(text); }
    // Switches the label of the time left only; the slider and the maximum stay as they are.
    void ShowTimerText(bool show) override { timeText_->SetActive(show); }
    // Hands the value on unchanged, so the interface's 0 .. 1 range rests on the slider widget.
    void SetSliderValue(float value) override { slider_->SetValue(value); }
    std::shared_ptr<ui_kit::IButton> WatchButton() const override { return watchButton_; }

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    // The same button as WatchButton returns, by its concrete type.
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Watch() const { return watchButton_; }
    const std::shared_ptr<platform::ui::Label>& DescriptionText() const { return descriptionText_; }
    const std::shared_ptr<platform::ui::Label>& TimeText() const { return timeText_; }
    const std::shared_ptr<platform::ui::Label>& MaxTimeText() const { return maxTimeText_; }
    const std::shared_ptr<platform::ui::Label>& WatchButtonText() const { return watchButtonText_; }
    const std::shared_ptr<platform::ui::Slider>& Slider() const { return slider_; }

private:
    // Target of the public constructor. It takes a finished frame because the base class already
    // needs the frame's behaviour in its initialiser.
    AdCampaignPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                        std::unique_ptr<panels::views::PanelFrame> frame);

    // Declared before frame_ and so destroyed after it, which keeps the UI system alive while the
    // frame goes.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    // Sole owner of the frame whose content holds the widgets below.
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::Label> descriptionText_;
    std::shared_ptr<platform::ui::Label> timeText_;
    std::shared_ptr<platform::ui::Label> maxTimeText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> watchButton_;
    // The caption inside watchButton_, not a label of its own beside it.
    std::shared_ptr<platform::ui::Label> watchButtonText_;
    std::shared_ptr<platform::ui::Slider> slider_;
};

}  // namespace corvalla::presentation::ad_campaign::views
