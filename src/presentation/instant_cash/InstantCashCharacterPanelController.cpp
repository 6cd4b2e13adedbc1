/*
 * Runs the VIP offer panel against the current visit. The constructor watches for the visit's end
 * from the start, while the bindings to buttons, sum and icon wait for InitializeView. Both
 * answers go through CloseOffer, which ends the visit and closes the panel; "Watch" gets there by
 * way of the video command.
 */
#include "presentation/instant_cash/InstantCashCharacterPanelController.h"

#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::instant_cash {

using economy::instant_cash::InstantCashBubbleIconVariant;
using shell::services::localization::LocalizationService;

InstantCashCharacterPanelController::InstantCashCharacterPanelController(
    platform::di::Lazy<IInstantCashCharacterPanelView> view,
    std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<economy::instant_cash::IInstantCashCharacterPanelProvider>
        instantCashCharacterPanelProvider,
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> instantCashActorProvider,
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier,
    std::shared_ptr<InstantCashConfig> instantCashConfig)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService),
                      std::move(disposer)),
      instantCashCharacterPanelProvider_(std::move(instantCashCharacterPanelProvider)),
      instantCashActorProvider_(std::move(instantCashActorProvider)),
      instantCashActorModifier_(std::move(instantCashActorModifier)),
      instantCashConfig_(std::move(instantCashConfig)) {
    // The offer ends with its visit, however the visit ends.
    Disposer().Add(foundation::reactive::ReactiveStreamExtensions::IfSwitchedToFalse(
                       instantCashActorProvider_->IsActive())
                       .Subscribe([this] {
                           // The watch starts before any view exists. Without this check, a visit
                           // that ends before the first opening would call Close on a panel that
                           // was never set up.
                           if (isViewMade_) {
                               Close(false);
                           }
                       }));
}

void InstantCashCharacterPanelController::InitializeView() {
    // Never reset, so it means "set up once", not "open now": a later visit's end calls Close even
    // if the panel is already closed.
    isViewMade_ = true;
    const auto& view = View();
    // Kept by reference, and the click handler below captures that reference. The command must
    // therefore outlive the subscription.
    auto& command = instantCashCharacterPanelProvider_->ShowAdCommand();
    auto yes = view->YesButton();
    Disposer().Add(command.CanExecute().Subscribe([yes](bool canRun) { yes->SetInteractable(canRun); }));
    // The tap only executes the command. Closing hangs on the command's own stream, so a tap that
    // does not make the command emit leaves the offer open.
    Disposer().Add(yes->OnButtonClicked().Subscribe([&command] { command.Execute(); }));
    // After the model's own subscription: the video is asked for before the offer closes.
    Disposer().Add(command.Subscribe([this] { CloseOffer(); }));
    // Ends the visit as "Watch" does, but without running the command.
    Disposer().Add(view->NoButton()->OnButtonClicked().Subscribe([this] { CloseOffer(); }));
    // Subscribed once, not per opening: a change of the sum or icon reaches the same view, so a
    // later visit needs no new setup.
    Disposer().Add(instantCashActorProvider_->CashAmount().Subscribe([view](double amount) {
        view->SetCashAmountText(LocalizationService::CashAmountWithIcon(amount, false));
    }));
    Disposer().Add(instantCashActorProvider_->IconVariant().Subscribe(
        [this, view](InstantCashBubbleIconVariant variant) {
            view->SetIcon(instantCashConfig_->GetIcon(variant));
        }));
    view->SetYesButtonText(LocalizationService::WatchAd());
    view->SetNoButtonText(LocalizationService::NoThanks());
}

// Despawn comes first. If it turns IsActive false at once, the constructor's handler has already
// closed the panel when the Close below runs, so Close(false) has to bear being called twice.
void InstantCashCharacterPanelController::CloseOffer() {
    instantCashActorModifier_->Despawn();
    Close(false);
}

}  // namespace corvalla::presentation::instant_cash
