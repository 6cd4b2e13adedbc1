/*
 * Keeps the offer panel's widgets and lets a controller set the texts and fetch the buttons
 * through ITimeSkipPanelView. The three texts live in different places: the title in the shared
 * frame, the call to action inside the Yes button and the prompt in a label of its own. The view
 * holds no state of the offer and does not react to the buttons itself; further accessors give the
 * concrete widgets.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/time_skip/ITimeSkipPanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::time_skip::views {

// The night skip's offer drawn on the shared panel frame: the moon, the prompt, the video button
// and "No, thanks". The close button and the background close it without declining.
class TimeSkipPanelView final : public panels::views::PanelView, public ITimeSkipPanelView {
public:
    // Neither ui nor widgets may be null, as both are dereferenced to build the frame.
    TimeSkipPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                      std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::shared_ptr<platform::tween::TweenRunner> tweens);

    // The frame is created with an empty title, so the heading stays blank until this is called.
    void SetTitle(const std::string& text) override { frame_->Title()->SetText(text); }
    void SetPrompt(const std::string& text) override { promptText_->SetText(text); }
    void SetCallToAction(const std::string& text) override { ctaText_->SetText(text); }
    // The same button as DrawnYesButton(), returned as its interface and with shared ownership.
    std::shared_ptr<ui_kit::IButton> YesButton() const override { return yesButton_; }
    std::shared_ptr<ui_kit::IButton> NoButton() const override { return noButton_; }

    const panels::views::PanelFrame& Frame() const { return *frame_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& DrawnYesButton() const { return yesButton_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& DrawnNoButton() const { return noButton_; }
    const std::shared_ptr<platform::ui::Label>& PromptText() const { return promptText_; }

private:
    // Receives a finished frame so that its behaviour is at hand when the base is initialised.
    TimeSkipPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                      std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::unique_ptr<panels::views::PanelFrame> frame);

    // Declared ahead of the frame and so released after it: members are destroyed in reverse
    // order, and the UI system is still held while the frame is torn down.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    // Owned by the view alone; references from Frame() end with the view.
    std::unique_ptr<panels::views::PanelFrame> frame_;
    std::shared_ptr<platform::ui::Label> promptText_;
    // The label inside yesButton_, looked up once during construction, and not a separate text on
    // the panel.
    std::shared_ptr<platform::ui::Label> ctaText_;
    std::shared_ptr<ui_kit::views::ReactiveButton> yesButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> noButton_;
};

}  // namespace corvalla::presentation::time_skip::views
