/*
 * Joins the general panel handling of PanelView with the answer buttons of IRateUsPanelView,
 * drawing both from one owned question panel.
 */
#pragma once

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/panels/views/PanelView.h"
#include "presentation/panels/views/QuestionPanel.h"
#include "presentation/rate_us/IRateUsPanelView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::rate_us::views {

// Both bases inherit IPanelView virtually, so there is a single IPanelView and PanelView's
// overrides also answer calls made through IRateUsPanelView.
class RateUsPanelView final : public panels::views::PanelView, public IRateUsPanelView {
public:
    RateUsPanelView(std::shared_ptr<platform::ui::UiSystem> ui, std::shared_ptr<ui_kit::views::WidgetBuilder> widgets,
                    std::shared_ptr<platform::tween::TweenRunner> tweens);

    std::shared_ptr<ui_kit::IButton> YesButton() const override { return question_->YesButton(); }
    std::shared_ptr<ui_kit::IButton> NoButton() const override { return question_->NoButton(); }

private:
    // Needs a non-null panel, as it is dereferenced to initialize the base.
    explicit RateUsPanelView(std::unique_ptr<panels::views::QuestionPanel> question);

    std::unique_ptr<panels::views::QuestionPanel> question_;
};

}  // namespace corvalla::presentation::rate_us::views
