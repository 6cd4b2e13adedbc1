/*
 * Packs a question and its two answer buttons into one object that a panel view can own, lending
 * out the frame for its behaviour and the buttons for their clicks.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/views/PanelFrame.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::panels::views {

// A yes-or-no question in the shared panel frame (the feedback and the rate-us panels look alike).
class QuestionPanel {
public:
    // The frame keeps a reference to ui, which must therefore outlive this object; widgets is
    // needed only during construction.
    QuestionPanel(platform::ui::UiSystem& ui, const ui_kit::views::WidgetBuilder& widgets,
                  std::shared_ptr<platform::tween::TweenRunner> tweens, std::string name, std::string_view title,
                  std::string_view question);

    PanelFrame& Frame() const { return *frame_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& YesButton() const { return yesButton_; }
    const std::shared_ptr<ui_kit::views::ReactiveButton>& NoButton() const { return noButton_; }

private:
    // Sole owner of the frame, whose destructor removes the canvas: destroying this object takes
    // the panel off the screen.
    std::unique_ptr<PanelFrame> frame_;
    std::shared_ptr<ui_kit::views::ReactiveButton> yesButton_;
    std::shared_ptr<ui_kit::views::ReactiveButton> noButton_;
};

}  // namespace corvalla::presentation::panels::views
