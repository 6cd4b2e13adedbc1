/*
 * Draws the tutorial dialog and offers its controller a text, an opacity, a button and a
 * visibility switch. The constructor creates the widgets, and the inline methods forward to them
 * without null checks, so these members must stay set for the view's whole life. Beyond the
 * interface, accessors hand out the concrete widgets and the bounce sequence.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/dialog/ITutorialDialogView.h"
#include "presentation/tutorials/views/BounceSequence.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::tutorials::dialog::views {

// The tutorial's speech bubble over the lower screen, above the tutorial's input blocker: the
// whole bubble is its Continue button, and a small arrow at its corner bounces while it shows.
class TutorialDialogView final : public ITutorialDialogView {
public:
    static constexpr int kSortOrder = 220;  // above the tutorial's blocker and arrow
    static constexpr tutorials::views::BounceSettings kBounce{0.4f, 0.18f, 0.85f,
                                                              platform::tween::Ease::Linear};
    // A distance added to the arrow's resting y, not an absolute position: an arrow resting at 10
    // would rise to 34.
    static constexpr float kArrowCanvasMoveUpEndValueY = 24.0f;

    // Of the three arguments only ui is stored; widgets need not outlive the call.
    TutorialDialogView(std::shared_ptr<platform::ui::UiSystem> ui,
                       const ui_kit::views::WidgetBuilder& widgets,
                       std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~TutorialDialogView() override;
    // A copy would share the canvas and the sequence, and the first destructor to run would tear
    // them down under the other view.
    TutorialDialogView(const TutorialDialogView&) = delete;
    TutorialDialogView& operator=(const TutorialDialogView&) = delete;

    std::shared_ptr<ui_kit::IButton> ContinueButton() const override { return continueButton_; }
    void SetIsVisible(bool visible) override;
    void SetTutorialText(const std::string& text) override { tutorialText_->SetText(text); }
    // The opacity lives in the canvas group alone, so there is no second copy here to keep in
    // step.
    float TextBubbleAlpha() const override { return canvasGroup_->Alpha(); }
    void SetTextBubbleAlpha(float alpha) override { canvasGroup_->SetAlpha(alpha); }

    // Reads the flag that SetIsVisible sets on the canvas; false after construction.
    bool Visible() const { return canvas_->ActiveSelf(); }
    // The same button as ContinueButton, but with its concrete type.
    const std::shared_ptr<ui_kit::views::ReactiveButton>& Button() const { return continueButton_; }
    const std::shared_ptr<platform::ui::CanvasGroup>& TextBubbleCanvasGroup() const { return canvasGroup_; }
    const std::shared_ptr<platform::ui::Label>& TutorialText() const { return tutorialText_; }
    const std::shared_ptr<platform::ui::Image>& ArrowCanvasTransform() const { return arrowCanvasTransform_; }
    const std::shared_ptr<platform::tween::Sequence>& ArrowCanvasTween() const { return arrowCanvasTween_; }

private:
    // Kept because the destructor has to remove the canvas from it.
    std::shared_ptr<platform::ui::UiSystem> ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_;
    std::shared_ptr<platform::ui::CanvasGroup> canvasGroup_;
    std::shared_ptr<ui_kit::views::ReactiveButton> continueButton_;
    std::shared_ptr<platform::ui::Label> tutorialText_;
    std::shared_ptr<platform::ui::Image> arrowCanvasTransform_;
    // Paused while the dialog is hidden and restarted on each showing, so a paused position is not
    // resumed.
    std::shared_ptr<platform::tween::Sequence> arrowCanvasTween_;
};

}  // namespace corvalla::presentation::tutorials::dialog::views
