/*
 * Fills a 900 by 900 panel frame with a question and a No and a Yes button below it. No click
 * handlers are attached here: whoever owns the panel subscribes to the buttons, while opening and
 * closing stay with the frame's behaviour.
 */
#include "presentation/panels/views/QuestionPanel.h"

#include "platform/ui/RectTransform.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::panels::views {

using platform::ui::RectTransform;
using shell::services::localization::LocalizationService;

QuestionPanel::QuestionPanel(platform::ui::UiSystem& ui, const ui_kit::views::WidgetBuilder& widgets,
                             std::shared_ptr<platform::tween::TweenRunner> tweens, std::string name,
                             std::string_view title, std::string_view question)
    : frame_(std::make_unique<PanelFrame>(ui, widgets, std::move(tweens), std::move(name), title,
                                                         platform::core::Vector2{900.0f, 900.0f})) {
    // Belongs to the frame, so the widgets added below go away with it and not with this object's
    // own pointers.
    auto& content = frame_->Content();
    auto text = widgets.AddLabel(content, "Question", RectTransform::At({0.5f, 1.0f}, {760.0f, 340.0f}, {0.0f, -40.0f}),
                                 52.0f, ui_kit::views::WidgetBuilder::kBrown, false, true);
    text->SetText(std::string(question));
    // No and Yes are anchored to opposite bottom corners with mirrored offsets, 70 and -70; moving
    // one calls for the same change to the other.
    noButton_ = widgets.AddButton(content, "NoButton", RectTransform::At({0.0f, 0.0f}, {320.0f, 140.0f}, {70.0f, 60.0f}),
                                  "button/terracotta", LocalizationService::No(), 52.0f);
    yesButton_ = widgets.AddButton(content, "YesButton", RectTransform::At({1.0f, 0.0f}, {320.0f, 140.0f}, {-70.0f, 60.0f}),
                                   "button/green", LocalizationService::Yes(), 52.0f);
}

}  // namespace corvalla::presentation::panels::views
