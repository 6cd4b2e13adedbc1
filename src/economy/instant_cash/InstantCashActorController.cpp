/*
 * Joins the guest to its world button: the actor's position moves the view, its behaviour tree and
 * transit state switch the button, and a click asks the panel controller for the offer. That
 * controller checks that a visit runs, so the click is passed on untested.
 */
#include "economy/instant_cash/InstantCashActorController.h"

namespace corvalla::economy::instant_cash {

InstantCashActorController::InstantCashActorController(
    std::shared_ptr<actors::state::IActorStateProvider> actorStateProvider,
    std::shared_ptr<actors::behaviour::IBehaviourTreeModel> behaviourTreeModel,
    std::shared_ptr<IInstantCashCharacterView> view,
    std::shared_ptr<InstantCashCharacterPanelController> panelController)
    : actorStateProvider_(std::move(actorStateProvider)),
      behaviourTreeModel_(std::move(behaviourTreeModel)),
      view_(std::move(view)),
      panelController_(std::move(panelController)) {
    disposer_->Add(view_->OnButtonClicked().Subscribe([this] { panelController_->Open(); }));
    disposer_->Add(actorStateProvider_->CurrentPosition().Subscribe(
        [this](const platform::core::Vector3& position) { view_->SetPosition(position); }));
    disposer_->Add(behaviourTreeModel_->IsActive().Subscribe([this] { UpdateButton(); }));
    disposer_->Add(actorStateProvider_->IsInTransit().Subscribe([this] { UpdateButton(); }));
}

InstantCashActorController::~InstantCashActorController() {
    disposer_->Dispose();
}

// Reads both sources afresh because a change in either can alter the result: an active tree with
// the guest still in transit gives false.
void InstantCashActorController::UpdateButton() {
    view_->SetButtonActive(behaviourTreeModel_->IsActive().Value() &&
                           !actorStateProvider_->IsInTransit().Value());
}

}  // namespace corvalla::economy::instant_cash
