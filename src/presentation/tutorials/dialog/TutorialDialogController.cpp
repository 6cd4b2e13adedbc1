/*
 * Connects the dialog's state with its view: visibility and text ids flow from the provider to the
 * view, and button clicks flow back as Continue. Initialize makes the subscriptions, and ShowText
 * runs for each id that arrives. canContinue_ is the gate between the two directions: ShowText
 * closes it and the end of the fade opens it.
 */
#include "presentation/tutorials/dialog/TutorialDialogController.h"

#include "platform/rx/Disposable.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::tutorials::dialog {

TutorialDialogController::TutorialDialogController(
    std::shared_ptr<ITutorialDialogView> tutorialDialogView,
    std::shared_ptr<ITutorialDialogProvider> tutorialDialogProvider,
    std::shared_ptr<config::TutorialDialogConfig> tutorialDialogConfig,
    std::shared_ptr<platform::tween::TweenRunner> tweens)
    : tutorialDialogView_(std::move(tutorialDialogView)),
      tutorialDialogProvider_(std::move(tutorialDialogProvider)),
      tutorialDialogConfig_(std::move(tutorialDialogConfig)),
      tweens_(std::move(tweens)) {}

TutorialDialogController::~TutorialDialogController() {
    // The fade's callbacks reach this controller: end them with it.
    disposer_->Dispose();
}

void TutorialDialogController::Initialize() {
    // fade_ is read when the disposer runs, not here, so it is the latest fade that gets killed.
    disposer_->Add(platform::rx::Disposable::Create([this] {
        if (fade_ != nullptr) {
            fade_->Kill(false);
            fade_.reset();
        }
    }));
    disposer_->Add(tutorialDialogProvider_->IsVisible().Subscribe(
        [this](bool visible) { tutorialDialogView_->SetIsVisible(visible); }));
    disposer_->Add(tutorialDialogView_->ContinueButton()->OnButtonClicked().Subscribe([this] {
        if (canContinue_) {
            tutorialDialogProvider_->Continue();
        }
    }));
    disposer_->Add(
        tutorialDialogProvider_->CurrentDialogTextId().Subscribe([this](int id) { ShowText(id); }));
}

void TutorialDialogController::ShowText(int dialogTextId) {
    // The type is read at this moment and not subscribed to, so the provider must set it before it
    // changes the id.
    tutorialDialogView_->SetTutorialText(
        shell::services::localization::LocalizationService::TutorialDialogText(
            tutorialDialogProvider_->TutorialType().Value(), dialogTextId));
    // A new text starts its own fade; the one still running stops where it is, without reporting
    // that it is done (it would let a press through before this text has faded in).
    if (fade_ != nullptr) {
        fade_->Kill(false);
        fade_.reset();
    }
    tutorialDialogView_->SetTextBubbleAlpha(0.0f);
    // The previous text may have left the gate open, so it is closed before the new fade starts.
    canContinue_ = false;
    // The tween's accessors hold the view weakly, so a running fade does not keep it alive; with
    // the view gone, the getter answers 1, the fade's end value.
    std::weak_ptr<ITutorialDialogView> view = tutorialDialogView_;
    auto fade = tweens_->To<float>(
        [view] {
            auto v = view.lock();
            return v != nullptr ? v->TextBubbleAlpha() : 1.0f;
        },
        [view](float alpha) {
            if (auto v = view.lock()) {
                v->SetTextBubbleAlpha(alpha);
            }
        },
        1.0f, tutorialDialogConfig_->TextAppearSeconds());
    fade->SetEase(platform::tween::Ease::Linear);
    // With a fade of 0.5 seconds, a press at 0.25 seconds meets an alpha of about 0.5 and a closed
    // gate, so it is dropped and not queued.
    fade->OnComplete([this] { canContinue_ = true; });
    fade_ = fade;
}

}  // namespace corvalla::presentation::tutorials::dialog
