/*
 * Turns the provider's signals into calls on the view. The handlers read the current values back
 * from the provider, look up the hole size in the configuration, place the arrow and then
 * recompute the blocker. Showing is driven by the position and re-parent streams; the visibility
 * subscription acts only when the value is false.
 */
#include "presentation/tutorials/arrow/TutorialArrowController.h"

namespace corvalla::presentation::tutorials::arrow {

TutorialArrowController::TutorialArrowController(
    std::shared_ptr<ITutorialArrowView> tutorialArrowView,
    std::shared_ptr<config::TutorialArrowConfig> tutorialArrowConfig,
    std::shared_ptr<ITutorialArrowProvider> tutorialArrowProvider)
    : tutorialArrowView_(std::move(tutorialArrowView)),
      tutorialArrowConfig_(std::move(tutorialArrowConfig)),
      tutorialArrowProvider_(std::move(tutorialArrowProvider)) {}

void TutorialArrowController::Initialize() {
    // The lambdas capture this, so disposer_ has to end the subscriptions before the controller is
    // gone.
    disposer_->Add(tutorialArrowProvider_->IsVisible().Subscribe([this](bool visible) {
        if (!visible) {
            tutorialArrowView_->HideArrows();
            RefreshBlocker();
        }
    }));
    disposer_->Add(tutorialArrowProvider_->OnPositionArrow().Subscribe([this] { Reposition(); }));
    disposer_->Add(tutorialArrowProvider_->OnReParentArrow().Subscribe([this] { ReParent(); }));
    disposer_->Add(tutorialArrowProvider_->OnToggleInputBlocker().Subscribe([this] { RefreshBlocker(); }));
}

InputBlockerState TutorialArrowController::BlockerStateFor(bool isInputBlocked, bool isVisible) {
    // Visibility counts only while input is blocked: (false, true) gives Off, (true, false) gives
    // Full.
    if (!isInputBlocked) {
        return InputBlockerState::Off;
    }
    return isVisible ? InputBlockerState::AroundArrow : InputBlockerState::Full;
}

void TutorialArrowController::Reposition() {
    // The model's HideArrows fires this signal too, with visibility already false; without the
    // check the arrow would be drawn again right after hiding.
    if (!tutorialArrowProvider_->IsVisible().Value()) {
        return;
    }
    const auto size =
        tutorialArrowConfig_->GetSize(tutorialArrowProvider_->Space(), tutorialArrowProvider_->Size());
    tutorialArrowView_->ShowArrowAt(tutorialArrowProvider_->Position(), tutorialArrowProvider_->Space(),
                                    size);
    // The view reapplies just the blocker state it last received, which can still be Full from
    // before the arrow showed; this moves it to AroundArrow.
    RefreshBlocker();
}

void TutorialArrowController::ReParent() {
    if (!tutorialArrowProvider_->IsVisible().Value()) {
        return;
    }
    const auto size =
        tutorialArrowConfig_->GetSize(tutorialArrowProvider_->Space(), tutorialArrowProvider_->Size());
    tutorialArrowView_->ParentCanvasArrowTo(tutorialArrowProvider_->Parent(), size);
    RefreshBlocker();
}

void TutorialArrowController::RefreshBlocker() {
    tutorialArrowView_->SetInputBlocker(BlockerStateFor(tutorialArrowProvider_->IsInputBlocked(),
                                                        tutorialArrowProvider_->IsVisible().Value()));
}

}  // namespace corvalla::presentation::tutorials::arrow
