/*
 * Builds the feedback panel as a question panel with its own title and question text. The public
 * constructor makes the question and hands it to the private one, which needs it to exist before
 * the base class is set up.
 */
#include "presentation/feedback/views/FeedbackPanelView.h"

#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::feedback::views {

using shell::services::localization::LocalizationService;

FeedbackPanelView::FeedbackPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                     std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                     std::shared_ptr<platform::tween::TweenRunner> tweens)
    : FeedbackPanelView(std::make_unique<panels::views::QuestionPanel>(*ui, *widgets, std::move(tweens), "FeedbackPanel",
                                                        LocalizationService::FeedbackPanelTitle(),
                                                        LocalizationService::FeedbackQuestion())) {}

// The base is initialised before question_, so the frame is read while the parameter still owns
// the question; the move comes after.
FeedbackPanelView::FeedbackPanelView(std::unique_ptr<panels::views::QuestionPanel> question)
    : PanelView("FeedbackPanel", question->Frame().Behaviour()), question_(std::move(question)) {}

}  // namespace corvalla::presentation::feedback::views
