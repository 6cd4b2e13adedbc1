/*
 * Connects the offer panel with the visit and the video command. Open sets the view up once and
 * shows it; from then on subscriptions keep the button, sum and icon current, also while the panel
 * is closed. Both answers end in CloseOffer, and Initialize covers the other direction, where a
 * visit that ends elsewhere, as by its time-out, closes the panel.
 */
#include "economy/instant_cash/InstantCashCharacterPanelController.h"

#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::instant_cash {

using shell::services::localization::LocalizationService;

InstantCashCharacterPanelController::InstantCashCharacterPanelController(
    std::shared_ptr<IInstantCashCharacterPanelProvider> instantCashCharacterPanelProvider,
    std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider,
    std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier,
    std::shared_ptr<IInstantCashCharacterPanelView> view)
    : instantCashCharacterPanelProvider_(std::move(instantCashCharacterPanelProvider)),
      instantCashActorProvider_(std::move(instantCashActorProvider)),
      instantCashActorModifier_(std::move(instantCashActorModifier)),
      view_(std::move(view)) {}

InstantCashCharacterPanelController::~InstantCashCharacterPanelController() {
    disposer_->Dispose();
}

void InstantCashCharacterPanelController::Initialize() {
    disposer_->Add(foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(
                       instantCashActorProvider_->IsActive())
                       .Subscribe([this] {
                           // A visit can end without its offer ever having been opened, so a
                           // closed panel is left alone.
                           if (view_->IsOpen()) {
                               view_->Close();
                           }
                       }));
}

void InstantCashCharacterPanelController::Open() {
    if (!instantCashActorProvider_->IsActive().Value()) {
        return;
    }
    // The setup must run only once: a second round would subscribe the clicks again, and one tap
    // on "Watch" would execute the command twice.
    if (!isViewInitialized_) {
        isViewInitialized_ = true;
        InitializeView();
    }
    view_->Open();
}

void InstantCashCharacterPanelController::InitializeView() {
    auto& command = instantCashCharacterPanelProvider_->ShowAdCommand();
    disposer_->Add(
        command.CanExecute().Subscribe([this](bool can) { view_->SetYesButtonInteractable(can); }));
    // The lambda keeps a reference to the command, not ownership; the provider that owns it is
    // held by this controller.
    disposer_->Add(view_->OnYesClicked().Subscribe([&command] { command.Execute(); }));
    // After the model's own subscription: the video is asked for before the offer closes.
    disposer_->Add(command.Subscribe([this] { CloseOffer(); }));
    disposer_->Add(view_->OnNoClicked().Subscribe([this] { CloseOffer(); }));
    // The time-out sets the sum to 0 while the visit still counts as active, so an open panel gets
    // that text just before it closes.
    disposer_->Add(instantCashActorProvider_->CashAmount().Subscribe([this](double amount) {
        view_->SetCashAmountText(LocalizationService::CashAmountWithIcon(amount, false));
    }));
    disposer_->Add(instantCashActorProvider_->IconVariant().Subscribe(
        [this](InstantCashBubbleIconVariant variant) { view_->SetIcon(variant); }));
    view_->SetYesButtonText(LocalizationService::WatchAd());
    view_->SetNoButtonText(LocalizationService::NoThanks());
}

void InstantCashCharacterPanelController::CloseOffer() {
    // Ending the visit already closes an open panel through the subscription from Initialize, so
    // the Close below can reach a view that is closed.
    instantCashActorModifier_->Despawn();
    view_->Close();
}

}  // namespace corvalla::economy::instant_cash
