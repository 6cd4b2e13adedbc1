/*
 * Puts the panel interface over an owned QuestionPanel: showing and hiding come from the PanelView
 * base, which works on the question's frame, and the two buttons are the question's own.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/panels/views/QuestionPanel.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::feedback::views {

class FeedbackPanelView final : public panels::views::PanelView, public IFeedbackPanelView {
public:
    FeedbackPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                      std::shared_ptr<platform::tween::TweenRunner> tweens);

    std::shared_ptr<ui_kit::IButton> YesButton() const override { return question_->YesButton(); }
    std::shared_ptr<ui_kit::IButton> NoButton() const override { return question_->NoButton(); }

private:
    // Exists so that the question can be made before the base, which takes its behaviour from the
    // question's frame.
    explicit FeedbackPanelView(std::unique_ptr<panels::views::QuestionPanel> question);

    // Set for the whole life of the panel, so the button getters use it unchecked.
    std::unique_ptr<panels::views::QuestionPanel> question_;
};

}  // namespace corvalla::presentation::feedback::views
