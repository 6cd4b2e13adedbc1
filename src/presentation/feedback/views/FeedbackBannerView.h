#pragma once

#include <memory>
#include <string>

#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/feedback/IFeedbackBannerView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::feedback::views {

// The refusal banner across the upper screen: it pops in from its resting scale, holds and
// shrinks away, then hides. Its sequence is made with the view, so a banner asked for at once
// shows in full.
class FeedbackBannerView final : public IFeedbackBannerView {
public:
    static constexpr int kSortOrder = 150;  // above panels: a refusal is told over the panel that caused it
    static constexpr float kRestingScale = 0.4f;
    static constexpr float kScaleDuration = 0.1f;
    static constexpr float kHoldDuration = 1.0f;

    FeedbackBannerView(std::shared_ptr<platform::ui::UiSystem> ui, const ui_kit::views::WidgetBuilder& widgets,
                       std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~FeedbackBannerView() override;
    FeedbackBannerView(const FeedbackBannerView&) = delete;
    FeedbackBannerView& operator=(const FeedbackBannerView&) = delete;

    void SetVisible(bool visible) override;
    void SetText(const std::string& text) override { text_->SetText(text); }

    bool Visible() const { return canvas_->ActiveSelf(); }
    const std::shared_ptr<platform::ui::Image>& Body() const { return panelTransform_; }
    const std::shared_ptr<platform::ui::Label>& Text() const { return text_; }

private:
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::Image> panelTransform_;
    std::shared_ptr<platform::ui::Label> text_;
    std::shared_ptr<platform::tween::Sequence> sequence_;
};

}  // namespace corvalla::presentation::feedback::views
