/*
 * Drives the HUD bubble from the VIP visit: the icon follows the visit's variant, arrival slides
 * it in and the end of the visit slides it out. The subscriptions made in the constructor do all
 * the work.
 */
#include "presentation/instant_cash/InstantCashCharacterBubbleController.h"

#include "presentation/instant_cash/IInstantCashCharacterPanelView.h"

namespace corvalla::presentation::instant_cash {

InstantCashCharacterBubbleController::InstantCashCharacterBubbleController(
    std::shared_ptr<ui_kit::ISlidingBubbleView> bubbleView,
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> actorProvider,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<InstantCashConfig> instantCashConfig)
    : bubbleView_(std::move(bubbleView)), instantCashConfig_(std::move(instantCashConfig)) {
    // A tap as the bubble slides out, after the visit ended, offers nothing.
    disposer_->Add(bubbleView_->Button()->OnButtonClicked().Subscribe(
        [actorProvider, openPanelService = std::move(openPanelService)] {
            // Reads the state at the moment of the tap, not when the bubble slid in.
            if (actorProvider->IsActive().Value()) {
                openPanelService->OpenPanel<IInstantCashCharacterPanelView>();
            }
        }));
    disposer_->Add(actorProvider->IconVariant().Subscribe(
        [this](economy::instant_cash::InstantCashBubbleIconVariant variant) {
            bubbleView_->SetIcon(instantCashConfig_->GetIcon(variant));
        }));
    // Tied to arrival, not to IsActive turning true, so a guest still on the way brings no bubble.
    disposer_->Add(actorProvider->OnActorArrived().Subscribe([this] { bubbleView_->SlideIn(); }));
    disposer_->Add(actorProvider->IsActive().Subscribe([this](bool active) {
        if (!active) {
            bubbleView_->SlideOut();
        }
    }));
}

}  // namespace corvalla::presentation::instant_cash
