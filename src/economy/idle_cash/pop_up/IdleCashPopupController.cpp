/*
 * Fills and opens a pop-up view with a provider's current figures each time that provider signals
 * an opening. Initialize makes the one lasting subscription; OpenPopUp sets the fixed texts on its
 * first run, then replaces the per-opening subscriptions held in customLifecycle_. Taps travel
 * back out through the ad command or the modifier, and a received reward changes the view in
 * place.
 */
#include "economy/idle_cash/pop_up/IdleCashPopupController.h"

#include "shell/services/localization/LocalizationService.h"

namespace corvalla::economy::idle_cash::pop_up {

using shell::services::localization::LocalizationService;

IdleCashPopupController::IdleCashPopupController(
    std::shared_ptr<IIdleCashPopUpProvider> idleCashPopUpProvider,
    std::shared_ptr<IIdleCashPopUpModifier> idleCashPopUpModifier,
    std::shared_ptr<IIdleCashPopupView> view)
    : idleCashPopUpProvider_(std::move(idleCashPopUpProvider)),
      idleCashPopUpModifier_(std::move(idleCashPopUpModifier)),
      view_(std::move(view)) {
    // Disposing the controller thereby also ends the subscriptions of the latest opening.
    disposer_->Add(customLifecycle_);
}

IdleCashPopupController::~IdleCashPopupController() {
    // The callbacks capture this, so they have to end before the members are destroyed.
    disposer_->Dispose();
}

void IdleCashPopupController::Initialize() {
    disposer_->Add(idleCashPopUpProvider_->OnTriggerPanelOpen().Subscribe([this] { OpenPopUp(); }));
}

void IdleCashPopupController::InitializeView() {
    view_->SetTitle(LocalizationService::HelloAgain());
    view_->SetBalanceTitle(LocalizationService::WhileYouWereAway());
    view_->SetContinueButtonText(LocalizationService::LetsGo());
    view_->SetPaymentSuccessfulText(LocalizationService::AllSalariesPayed());
    view_->SetPaymentFailedText(LocalizationService::NotAllSalariesPayed());
    view_->SetWatchAdButtonText(LocalizationService::WatchAd());
    view_->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimes(2));
}

void IdleCashPopupController::OpenPopUp() {
    if (!isViewInitialized_) {
        isViewInitialized_ = true;
        InitializeView();
    }
    // Must come before the new subscriptions: on a refill the old handlers would otherwise stay,
    // and one tap would run the command or Continue twice.
    customLifecycle_->Clear();
    const auto& provider = *idleCashPopUpProvider_;
    const double profit = provider.CashProfit().Value();
    // The reward handler below changes the button, the bonus mark and the label, so each opening
    // sets all three back.
    view_->SetIsAdButtonVisible(true);
    view_->SetIsAdAvailable(provider.IsTotalProfit());
    view_->SetIsBonusProfitApplied(false);
    view_->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimes(2));
    view_->SetEarned(LocalizationService::AmountEarned(provider.CashEarned().Value()));
    view_->SetSpent(LocalizationService::AmountSpent(provider.CashSpent().Value()));
    // A profit of exactly 0 is no loss.
    const bool noLoss = profit >= 0.0;
    // A profit of -30 goes to AmountLosses with its minus sign and clears the profit outline; 0
    // goes to AmountProfits.
    view_->SetProfit(noLoss ? LocalizationService::AmountProfits(profit)
                            : LocalizationService::AmountLosses(profit));
    view_->SetTotalOutlineIsProfit(noLoss);
    view_->SetBonusProfit(LocalizationService::AmountAddedBonus(profit));
    view_->SetStaffFired(provider.StaffFired());
    const double idleSeconds = provider.IdleSeconds().Value();
    view_->SetIdleTime(provider.IsMaxIdleTime() ? LocalizationService::MaxIdleTime(idleSeconds)
                                                : LocalizationService::IdleTime(idleSeconds));

    auto& command = idleCashPopUpProvider_->ShowAdCommand();
    customLifecycle_->Add(
        command.CanExecute().Subscribe([this](bool can) { view_->SetWatchAdButtonInteractable(can); }));
    // The command is captured by reference; the provider it comes from is kept alive by this
    // controller's shared pointer.
    customLifecycle_->Add(view_->OnWatchAdClicked().Subscribe([&command] { command.Execute(); }));
    customLifecycle_->Add(idleCashPopUpProvider_->OnAdRewardReceived().Subscribe([this] {
        view_->SetIsAdButtonVisible(false);
        view_->SetIsBonusProfitApplied(true);
        view_->SetDoubleIdleCashAdLabel(LocalizationService::ProfitsTimesCheckmark(2));
    }));
    customLifecycle_->Add(view_->OnCollectClicked().Subscribe([this] {
        idleCashPopUpModifier_->Continue();
        view_->Close();
    }));
    // Opened last, so the view already has its figures and handlers when it appears.
    view_->Open();
}

}  // namespace corvalla::economy::idle_cash::pop_up
