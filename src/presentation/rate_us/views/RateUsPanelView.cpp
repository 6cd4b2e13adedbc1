/*
 * Builds the question panel first and then delegates to the private constructor, which needs the
 * finished panel. Bases are initialized before members, so question_ could not yet supply the
 * behaviour that PanelView requires.
 */
#include "presentation/rate_us/views/RateUsPanelView.h"

#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::rate_us::views {

using shell::services::localization::LocalizationService;

RateUsPanelView::RateUsPanelView(std::shared_ptr<platform::ui::UiSystem> ui,
                                 std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                                 std::shared_ptr<platform::tween::TweenRunner> tweens)
    : RateUsPanelView(std::make_unique<panels::views::QuestionPanel>(*ui, *widgets, std::move(tweens), "RateUsPanel",
                                                                     LocalizationService::RateUsPanelTitle(),
                                                                     LocalizationService::RateUsQuestion())) {}

// The behaviour is read from question before the pointer is moved into question_; the base keeps
// its own share of it.
RateUsPanelView::RateUsPanelView(std::unique_ptr<panels::views::QuestionPanel> question)
    : PanelView("RateUsPanel", question->Frame().Behaviour()), question_(std::move(question)) {}

}  // namespace corvalla::presentation::rate_us::views
