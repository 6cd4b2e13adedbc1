/*
 * Runs the guest's visit as a two-state machine held in isActive_, driven by the game clock. An
 * hour that passes the test starts a visit, which draws its sum and sets its time-out. Every end
 * goes through Despawn, called directly or by Collect or TimeOut; those two also set the sum to 0.
 */
#include "economy/instant_cash/InstantCashActorModel.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::instant_cash {

// The duration is read through the member because the parameter has been moved from by then; this
// needs instantCashCharacterData_ to stay declared before availableForDuration_.
InstantCashActorModel::InstantCashActorModel(
    std::shared_ptr<IInstantCashCharacterData> instantCashCharacterData,
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<idle_cash::IIdleCashProvider> idleCashProvider,
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier,
    std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService,
    std::shared_ptr<platform::rx::IScheduler> scheduler)
    : instantCashCharacterData_(std::move(instantCashCharacterData)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      idleCashProvider_(std::move(idleCashProvider)),
      cashGainModifier_(std::move(cashGainModifier)),
      randomNumberService_(std::move(randomNumberService)),
      scheduler_(std::move(scheduler)),
      availableForDuration_(
          platform::time::TimeSpan::FromSeconds(instantCashCharacterData_->AvailableForSeconds())) {
    disposer_->Add(isActive_.AsDisposable());
    disposer_->Add(cashAmount_.AsDisposable());
    disposer_->Add(iconVariant_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([this] { onActorArrived_.OnCompleted(); }));
    // A time-out still pending at disposal is cancelled here, so it cannot call into a destroyed
    // model.
    disposer_->Add(visitTimeout_);
}

InstantCashActorModel::~InstantCashActorModel() {
    disposer_->Dispose();
}

void InstantCashActorModel::Initialize() {
    disposer_->Add(gameTimeProvider_->Hours().Subscribe([this](int hour) {
        if (CanSpawnAtHour(hour)) {
            StartVisit();
        }
    }));
}

bool InstantCashActorModel::CanSpawnAtHour(int hour) const {
    if (!isEnabled_ || isActive_.Value()) {
        return false;
    }
    // With an interval of 6, hours 0, 6, 12 and 18 pass, while 13 leaves 1 and does not.
    return hour % instantCashCharacterData_->SpawnIntervalHours() == 0;
}

void InstantCashActorModel::StartVisit() {
    // Listeners to this change run before the new sum is set, so they must follow CashAmount to
    // get it.
    isActive_.SetValue(true);
    const double factor = randomNumberService_->Range(instantCashCharacterData_->MinDailyIncomeFactor(),
                                                      instantCashCharacterData_->MaxDailyIncomeFactor());
    cashAmount_.SetValue(factor * idleCashProvider_->DailyIncomeAmount().Value());
    // The spawner may have ended the visit already while it started the guest.
    if (isActive_.Value()) {
        visitTimeout_->Set(
            platform::rx::Timer(availableForDuration_.ToChrono(), scheduler_).Subscribe([this] {
                TimeOut();
            }));
    }
}

void InstantCashActorModel::TimeOut() {
    if (!isActive_.Value()) {
        return;
    }
    cashAmount_.SetValue(0.0);
    Despawn();
}

void InstantCashActorModel::Despawn() {
    // Cleared before the state changes: a listener that began a new visit on that change would
    // otherwise lose the new visit's timer.
    visitTimeout_->Clear();
    isActive_.SetValue(false);
}

void InstantCashActorModel::Collect() {
    if (!isActive_.Value()) {
        return;
    }
    const double amount = cashAmount_.Value();
    // Emptied before the credit: a sum of 500 is read, set to 0 and then paid, so a nested Collect
    // during the payment would find 0.
    cashAmount_.SetValue(0.0);
    cashGainModifier_->GainCashAmount(amount);
    Despawn();
}

void InstantCashActorModel::Arrive(InstantCashBubbleIconVariant iconVariant) {
    iconVariant_.SetValue(iconVariant);
    onActorArrived_.OnNext(platform::rx::Unit{});
}

}  // namespace corvalla::economy::instant_cash
