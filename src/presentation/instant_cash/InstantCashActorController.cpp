/*
 * Joins the VIP guest's world button to the guest's actor and to the panel service. The
 * constructor's subscriptions pass the position and the button's state to the view, and a tap to
 * the panel service. They are collected in disposer_, which the destructor empties.
 */
#include "presentation/instant_cash/InstantCashActorController.h"

#include "presentation/instant_cash/IInstantCashCharacterPanelView.h"

namespace corvalla::presentation::instant_cash {

InstantCashActorController::InstantCashActorController(
    std::shared_ptr<actors::state::IActorStateProvider> actorStateProvider,
    std::shared_ptr<actors::behaviour::IBehaviourTreeModel> behaviourTreeModel,
    std::shared_ptr<economy::instant_cash::IInstantCashCharacterView> view,
    std::shared_ptr<panels::IOpenPanelService> openPanelService)
    : actorStateProvider_(std::move(actorStateProvider)),
      behaviourTreeModel_(std::move(behaviourTreeModel)),
      view_(std::move(view)),
      openPanelService_(std::move(openPanelService)) {
    disposer_->Add(view_->OnButtonClicked().Subscribe([this] { openPanelService_->OpenPanel<IInstantCashCharacterPanelView>(); }));
    disposer_->Add(actorStateProvider_->CurrentPosition().Subscribe(
        [this](const platform::core::Vector3& position) { view_->SetPosition(position); }));
    // Either source can change alone, so both lead to UpdateButton, which reads the two current
    // values afresh.
    disposer_->Add(behaviourTreeModel_->IsActive().Subscribe([this] { UpdateButton(); }));
    disposer_->Add(actorStateProvider_->IsInTransit().Subscribe([this] { UpdateButton(); }));
}

// The callbacks hold a bare this, so they must end here, before the members they use are
// destroyed.
InstantCashActorController::~InstantCashActorController() {
    disposer_->Dispose();
}

void InstantCashActorController::UpdateButton() {
    view_->SetButtonActive(behaviourTreeModel_->IsActive().Value() &&
                           !actorStateProvider_->IsInTransit().Value());
}

}  // namespace corvalla::presentation::instant_cash
