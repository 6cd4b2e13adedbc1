#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"

namespace corvalla::presentation::instant_cash {

InstantCashCharacterBubbleController::InstantCashCharacterBubbleController(
    std::shared_ptr<ui_kit::ISlidingBubbleView> bubbleView,
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> actorProvider,
    std::shared_ptr<economy::instant_cash::InstantCashCharacterPanelController> panel,
    std::shared_ptr<InstantCashConfig> instantCashConfig)
    : bubbleView_(std::move(bubbleView)), instantCashConfig_(std::move(instantCashConfig)) {
    // The panel itself refuses to open once the visit has ended.
    disposer_->Add(bubbleView_->Button()->OnButtonClicked().Subscribe([panel = std::move(panel)] { panel->Open(); }));
    disposer_->Add(actorProvider->IconVariant().Subscribe([this](economy::instant_cash::InstantCashBubbleIconVariant variant) {
        bubbleView_->SetIcon(instantCashConfig_->GetIcon(variant));
    }));
    disposer_->Add(actorProvider->OnActorArrived().Subscribe([this] { bubbleView_->SlideIn(); }));
    disposer_->Add(actorProvider->IsActive().Subscribe([this](bool active) {
        if (!active) {
            bubbleView_->SlideOut();
        }
    }));
}

}  // namespace corvalla::presentation::instant_cash
