/*
 * Turns a stored time away into cash and the figures the pop-up shows. An event on
 * TriggerIdleCashPanel runs Return, which pays the earnings, charges the wages, clears the stored
 * seconds and announces the pop-up if anything was earned. From there the player can run WatchAd
 * through the command, to be paid the profit again, or Continue, which only announces it. The
 * counter opening_ and the flag rewardTaken_ tie a video to the return it was started for, because
 * its result can arrive after a later return.
 */
#include "economy/idle_cash/pop_up/IdleCashPopUpModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rx/Disposable.h"

namespace corvalla::economy::idle_cash::pop_up {

using outside::rewarded_video::AdLocation;
using outside::rewarded_video::RewardResult;
using outside::rewarded_video::VideoState;

IdleCashPopUpModel::IdleCashPopUpModel(
    std::shared_ptr<IIdleCashProvider> idleCashProvider, std::shared_ptr<IIdleTimeProvider> idleTimeProvider,
    std::shared_ptr<IIdleBoostProvider> idleBoostProvider,
    std::shared_ptr<IIdleSpendingProvider> idleSpendingProvider,
    std::shared_ptr<cash::ICashModifier> cashModifier,
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService)
    : idleCashProvider_(std::move(idleCashProvider)),
      idleTimeProvider_(std::move(idleTimeProvider)),
      idleBoostProvider_(std::move(idleBoostProvider)),
      idleSpendingProvider_(std::move(idleSpendingProvider)),
      cashModifier_(std::move(cashModifier)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      restaurantProvider_(std::move(restaurantProvider)),
      rewardedVideoService_(std::move(rewardedVideoService)) {
    for (auto* property : {&idleSeconds_, &cashEarned_, &cashSpent_, &cashProfit_}) {
        disposer_->Add(property->AsDisposable());
    }
    // Clearing alive_ tells a video callback that outlives this model not to touch it.
    disposer_->Add(platform::rx::Disposable::Create([this] {
        *alive_ = false;
        triggerPanelOpen_.OnCompleted();
        idleCashReceived_.OnCompleted();
        onAdRewardReceived_.OnCompleted();
    }));
    // Either figure updates the profit, so it is right once both are set; in between it mixes new
    // earnings with the old spending.
    disposer_->Add(
        cashEarned_.Subscribe([this] { cashProfit_.SetValue(cashEarned_.Value() - cashSpent_.Value()); }));
    disposer_->Add(
        cashSpent_.Subscribe([this] { cashProfit_.SetValue(cashEarned_.Value() - cashSpent_.Value()); }));
    showAdCommand_ = std::make_shared<platform::rx::ReactiveCommand<>>(
        rewardedVideoService_->State().Select([](VideoState state) { return state == VideoState::Ready; }));
    // Held weakly, so this action does not keep the command alive and does nothing once it is
    // gone.
    std::weak_ptr<platform::rx::ReactiveCommand<>> command = showAdCommand_;
    disposer_->Add(platform::rx::Disposable::Create([command] {
        if (auto c = command.lock()) {
            c->Dispose();
        }
    }));
    disposer_->Add(showAdCommand_->Subscribe([this] { WatchAd(); }));
    disposer_->Add(idleTimeProvider_->TriggerIdleCashPanel().Subscribe([this] { Return(); }));
}

IdleCashPopUpModel::~IdleCashPopUpModel() {
    disposer_->Dispose();
}

// Converts the time away into the whole minutes the restaurant was open, then back into real
// seconds. 2.5 game days with 601 open minutes a day are 1502.5, rounded to 1502; a boost factor
// of 0.5 raises a rate of 10 to 15.
double IdleCashPopUpModel::GetEarned(double idleSeconds) const {
    const double days = gameTimeProvider_->RealTimeToGameTime(idleSeconds).TotalDays();
    const double x = days * restaurantProvider_->OpenMinutes();
    // Half to even; the importer bounds the idle seconds, so the minutes fit an int.
    const double rounded =
        std::nearbyint(std::clamp(x, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
    const int minutes = static_cast<int>(rounded);
    const double adjustedSeconds = gameTimeProvider_->GameTimeToRealTime(minutes).TotalSeconds();
    double rate = idleCashProvider_->IdleCashPerSecond().Value();
    rate += rate * idleBoostProvider_->GetEffectiveBoostFactor(adjustedSeconds);
    return adjustedSeconds * rate;
}

// The pop-up is announced last, when earnings, spending and profit are final and the stored
// seconds are cleared.
void IdleCashPopUpModel::Return() {
    const auto stored = static_cast<double>(idleTimeProvider_->OfflineSeconds());
    idleSeconds_.SetValue(stored);
    cashEarned_.SetValue(GetEarned(stored));
    cashModifier_->Add(cashEarned_.Value());
    idleSpendingProvider_->UpdateIdleSpending(stored);
    cashSpent_.SetValue(idleSpendingProvider_->CashSpent());
    idleTimeProvider_->ResetIdleSeconds();
    // No earnings means no pop-up, though the wages were still charged above.
    if (cashEarned_.Value() > 0.0) {
        ++opening_;
        rewardTaken_ = false;
        triggerPanelOpen_.OnNext(platform::rx::Unit{});
    }
}

void IdleCashPopUpModel::WatchAd() {
    if (rewardTaken_) {
        return;
    }
    // Set before Show, so a second tap during the video is ignored and a result delivered within
    // Show can still reset it.
    rewardTaken_ = true;
    // Fixed now, since a later return changes cashProfit_; a loss gives 0.
    const double reward = std::max(0.0, cashProfit_.Value());
    const std::uint64_t opening = opening_;
    rewardedVideoService_->Show(AdLocation::IdleCash,
                                [this, alive = alive_, reward, opening](RewardResult result) {
                                    if (!*alive) {
                                        return;
                                    }
                                    if (result != RewardResult::Rewarded) {
                                        // A failed video allows another try, but only while its
                                        // own opening is still the current one.
                                        if (opening == opening_) {
                                            rewardTaken_ = false;
                                        }
                                        return;
                                    }
                                    // If opening was 3 at the start and is 4 now, the cash is
                                    // still paid and only the event is withheld.
                                    cashModifier_->Add(reward);
                                    // A later return has reopened the pop-up with figures of its own.
                                    if (opening == opening_) {
                                        onAdRewardReceived_.OnNext(platform::rx::Unit{});
                                    }
                                });
}

// The announced amount is negative when the wages exceeded the earnings.
void IdleCashPopUpModel::Continue() {
    idleCashReceived_.OnNext(cashProfit_.Value());
}

}  // namespace corvalla::economy::idle_cash::pop_up
