/*
 * Builds the speech bubble's elements on a canvas of their own and runs the arrow's bounce. The
 * button and its label sit under the canvas group, while the arrow hangs beside that group, so the
 * group's alpha fades the text and not the arrow. The canvas starts inactive; SetIsVisible then
 * switches canvas and bounce together.
 */
#include "presentation/tutorials/dialog/views/TutorialDialogView.h"

#include "platform/core/Errors.h"
#include "platform/ui/RectTransform.h"

namespace corvalla::presentation::tutorials::dialog::views {

using platform::ui::RectTransform;
using ui_kit::views::WidgetBuilder;

TutorialDialogView::TutorialDialogView(std::shared_ptr<platform::ui::UiSystem> ui,
                                       const WidgetBuilder& widgets,
                                       std::shared_ptr<platform::tween::TweenRunner> tweens)
    : ui_(platform::core::RequireNotNull(std::move(ui), "ui")) {
    // Only checked and used during construction; the view does not keep the runner.
    platform::core::RequireNotNull(tweens, "tweens");
    canvas_ = ui_->CreateScreenCanvas("TutorialDialog", kSortOrder);
    auto bubble = canvas_->CreateChild<platform::ui::UiElement>("Bubble");
    bubble->SetTransform(RectTransform::At({0.5f, 0.0f}, {980.0f, 440.0f}, {0.0f, 300.0f}));
    canvasGroup_ = bubble->CreateChild<platform::ui::CanvasGroup>("TextBubble");
    canvasGroup_->SetTransform(RectTransform::Stretch());
    continueButton_ =
        widgets.AddButton(*canvasGroup_, "ContinueButton", RectTransform::Stretch(), "bubble/speech");
    tutorialText_ =
        widgets.AddLabel(*continueButton_, "TutorialText", RectTransform::Stretch(70.0f, 80.0f, 60.0f, 50.0f),
                         48.0f, WidgetBuilder::kBrown, false, true);
    // The small arrow at the bubble's lower right invites the tap.
    auto arrowAnchor = bubble->CreateChild<platform::ui::UiElement>("ContinueArrow");
    // The zero-sized anchor carries the corner offset, so the bounce moves the image relative to
    // that point and need not know where the corner is.
    arrowAnchor->SetTransform(RectTransform::At({1.0f, 0.0f}, {0.0f, 0.0f}, {-90.0f, 40.0f}));
    arrowCanvasTransform_ = widgets.AddImage(
        *arrowAnchor, "Arrow", RectTransform::At({0.5f, 0.0f}, {64.0f, 76.0f}), "arrow/pointer");

    // The sequence reaches the image through weak pointers, so its callbacks do not keep it alive;
    // once it is gone the getters fall back to 0 for the position and 1 for the scale.
    std::weak_ptr<platform::ui::Image> weak = arrowCanvasTransform_;
    tutorials::views::BounceTarget target{
        [weak] {
            auto image = weak.lock();
            return image != nullptr ? image->AnchoredPosition().y : 0.0f;
        },
        [weak](float y) {
            // A live pointer is not enough: the element may be destroyed while something still
            // shares ownership of the object.
            if (auto image = weak.lock(); image != nullptr && !image->IsDestroyed()) {
                image->SetAnchoredPosition({image->AnchoredPosition().x, y});
            }
        },
        [weak] {
            auto image = weak.lock();
            return image != nullptr ? image->LocalScale().x : 1.0f;
        },
        [weak](float x) {
            if (auto image = weak.lock(); image != nullptr && !image->IsDestroyed()) {
                image->SetLocalScale({x, image->LocalScale().y});
            }
        }};
    // The target is the resting height plus the offset: from a resting y of 0 it is 24.
    arrowCanvasTween_ = tutorials::views::MakeBounceSequence(
        *tweens, kBounce, target, arrowCanvasTransform_->AnchoredPosition().y + kArrowCanvasMoveUpEndValueY);
    canvas_->SetActive(false);
}

TutorialDialogView::~TutorialDialogView() {
    // The bounce ends before the canvas goes, so it has no step left to run on destroyed elements.
    arrowCanvasTween_->Kill(false);
    ui_->RemoveCanvas(*canvas_);
    canvas_->Destroy();
}

void TutorialDialogView::SetIsVisible(bool visible) {
    canvas_->SetActive(visible);
    // Passing true while the dialog is already showing also sends the bounce back to its start.
    if (visible) {
        arrowCanvasTween_->Restart();
        arrowCanvasTween_->Play();
    } else {
        arrowCanvasTween_->Pause();
    }
}

}  // namespace corvalla::presentation::tutorials::dialog::views
