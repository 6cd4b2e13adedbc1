/*
 * Fills and opens the pop-up that sums up the player's time away. The provider's trigger starts
 * each opening, which resets the view, writes the current figures, wires the buttons and only then
 * opens the panel. Subscriptions come in two lifetimes: the trigger's lasts as long as the
 * controller's disposer, while those of one opening sit in customLifecycle_ and are cleared at the
 * next. Clicks flow back to the provider's video command and to the modifier.
 */
#include "presentation/idle_cash/IdleCashPopupController.h"

#include "platform/di/Context.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::idle_cash {

using shell::services::localization::LocalizationService;

IdleCashPopupController::IdleCashPopupController(
    platform::di::Lazy<IIdleCashPopupView> view,
    std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
    std::shared_ptr<panels::IOpenPanelService> openPanelService,
    std::shared_ptr<foundation::lifetime::IDisposer> disposer,
    std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpProvider> idleCashPopUpProvider,
    std::shared_ptr<economy::idle_cash::pop_up::IIdleCashPopUpModifier> idleCashPopUpModifier,
    std::shared_ptr<IdleCashConfig> idleCashConfig)
    : PanelController(std::move(view), std::move(panelOpenStrategy), std::move(openPanelService),
                      std::move(disposer)),
      idleCashPopUpProvider_(std::move(idleCashPopUpProvider)),
      idleCashPopUpModifier_(std::move(idleCashPopUpModifier)),
      idleCashConfig_(std::move(idleCashConfig)) {
    // Ends the last opening's subscriptions together with the controller, as no further opening
    // would clear them.
    Disposer().Add(customLifecycle_);
}

void IdleCashPopupController::Initialize() {
    Disposer().Add(idleCashPopUpProvider_->OnTriggerPanelOpen().Subscribe([this] { OpenPopUp(); }));
}

// Sets the texts that do not depend on the figures. The ad label is set again at each opening,
// because a reward changes it.
void IdleCashPopupController::InitializeView() {
    const auto& view = View();
    view->SetTitle(LocalizationService::HelloAgain());
    view->SetBalanceTitle(LocalizationService::WhileYouWereAway());
    view->SetContinueButtonText(LocalizationService::LetsGo());
    view->SetPaymentSuccessfulText(LocalizationService::AllSalariesPayed());
    view->SetPaymentFailedText(LocalizationService::NotAllSalariesPayed());
    view->SetWatchAdButtonText(LocalizationService::WatchAd());
    view->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimes(2));
}

void IdleCashPopupController::OpenPopUp() {
    const auto& view = View();
    // Without this, the previous opening's handlers would stay on the same view, and one click on
    // collect would call Continue twice.
    customLifecycle_->Clear();
    const auto& provider = *idleCashPopUpProvider_;
    const double profit = provider.CashProfit().Value();
    // These four calls undo what a reward in an earlier opening left behind: a hidden button, the
    // bonus shown as applied and the checkmark label. The video is offered only when the total is
    // a profit.
    view->SetIsAdButtonVisible(true);
    view->SetIsAdAvailable(provider.IsTotalProfit());
    view->SetIsBonusProfitApplied(false);
    view->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimes(2));
    view->SetEarned(LocalizationService::AmountEarned(provider.CashEarned().Value()));
    view->SetSpent(LocalizationService::AmountSpent(provider.CashSpent().Value()));
    // A profit of exactly 0 is no loss.
    const bool noLoss = profit >= 0.0;
    // The same test picks the text and the bar, so they always agree: -50 gives the loss text and
    // the loss bar, 0 the profit ones. The amount is passed on with its sign.
    view->SetProfit(noLoss ? LocalizationService::AmountProfits(profit)
                           : LocalizationService::AmountLosses(profit));
    view->SetTotalOutlineSprite(noLoss ? idleCashConfig_->ProfitBarSprite()
                                       : idleCashConfig_->LossBarSprite());
    view->SetBonusProfit(LocalizationService::AmountAddedBonus(profit));
    view->SetStaffFired(provider.StaffFired());
    const double idleSeconds = provider.IdleSeconds().Value();
    view->SetIdleTime(provider.IsMaxIdleTime() ? LocalizationService::MaxIdleTime(idleSeconds)
                                               : LocalizationService::IdleTime(idleSeconds));

    // The video button follows the reward command: interactable while a video can be shown.
    auto& command = idleCashPopUpProvider_->ShowAdCommand();
    // The lambda copies the view's handle rather than referring to the local variable, which is
    // gone by the time a later change arrives.
    customLifecycle_->Add(
        command.CanExecute().Subscribe([view](bool can) { view->SetWatchAdButtonInteractable(can); }));
    // The command is captured by reference, so the provider's command object has to outlive this
    // subscription.
    customLifecycle_->Add(view->OnWatchAdClicked().Subscribe([&command] { command.Execute(); }));
    // The view changes only when the reward arrives, not on the click, so a video that pays
    // nothing leaves the offer standing.
    customLifecycle_->Add(idleCashPopUpProvider_->OnAdRewardReceived().Subscribe([view] {
        view->SetIsAdButtonVisible(false);
        view->SetIsBonusProfitApplied(true);
        view->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimesCheckmark(2));
    }));
    // The modifier is told to continue before the panel starts to close.
    customLifecycle_->Add(view->OnCollectClicked().Subscribe([this] {
        idleCashPopUpModifier_->Continue();
        Close(false);
    }));
    // Opening comes last, so the panel does not appear with the previous figures or with buttons
    // not yet wired.
    Open();
}

}  // namespace corvalla::presentation::idle_cash
