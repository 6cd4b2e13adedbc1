#pragma once

#include <cstdint>
#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/idle_cash/IIdleBoostProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/idle_cash/IIdleSpendingProvider.h"
#include "economy/idle_cash/IIdleTimeProvider.h"
#include "economy/idle_cash/pop_up/IIdleCashPopUpProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::economy::idle_cash::pop_up {

// The return after time away, in one call from the published idle seconds: the earnings are
// credited (the opening minutes the time away covers, rounded half to even, as real seconds, at
// the estimated rate raised by the ad boost's share of those seconds counted back from now), the
// wages of its whole game days are charged, the idle seconds are cleared, and the pop-up opens
// when something was earned.
//
// The video pays the profit once more: the profit taken when Watch is tapped (a return that
// arrives while the video plays does not change it), at most once per opening, nothing after a
// loss.
class IdleCashPopUpModel final : public foundation::lifetime::AbstractDisposableFeature,
                                 public IIdleCashPopUpProvider,
                                 public IIdleCashPopUpModifier {
public:
    using Interfaces = platform::di::Interfaces<IIdleCashPopUpProvider, IIdleCashPopUpModifier>;
    using Dependencies =
        platform::di::Deps<IIdleCashProvider, IIdleTimeProvider, IIdleBoostProvider, IIdleSpendingProvider,
                           cash::ICashModifier, game_time::IGameTimeProvider,
                           world::restaurant::IRestaurantProvider,
                           outside::rewarded_video::IRewardedVideoService>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    IdleCashPopUpModel(std::shared_ptr<IIdleCashProvider> idleCashProvider,
                       std::shared_ptr<IIdleTimeProvider> idleTimeProvider,
                       std::shared_ptr<IIdleBoostProvider> idleBoostProvider,
                       std::shared_ptr<IIdleSpendingProvider> idleSpendingProvider,
                       std::shared_ptr<cash::ICashModifier> cashModifier,
                       std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                       std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider,
                       std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService);
    ~IdleCashPopUpModel() override;

    platform::rx::Observable<platform::rx::Unit> OnTriggerPanelOpen() const override {
        return triggerPanelOpen_;
    }
    platform::rx::Observable<double> OnIdleCashCollected() const override { return idleCashReceived_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IdleSeconds() const override {
        return idleSeconds_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& CashEarned() const override { return cashEarned_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& CashSpent() const override { return cashSpent_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& CashProfit() const override { return cashProfit_; }
    bool IsTotalProfit() const override { return cashProfit_.Value() > 0.0; }
    platform::rx::Observable<platform::rx::Unit> OnAdRewardReceived() const override {
        return onAdRewardReceived_;
    }
    const std::map<staff::StaffType, int>& StaffFired() const override {
        return idleSpendingProvider_->StaffFired();
    }
    bool IsMaxIdleTime() const override {
        return idleSeconds_.Value() >= idleTimeProvider_->MaxIdleSeconds();
    }
    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return *showAdCommand_; }

    void Continue() override;

    // The earnings of that many stored idle seconds.
    double GetEarned(double idleSeconds) const;

private:
    void Return();
    void WatchAd();

    std::shared_ptr<IIdleCashProvider> idleCashProvider_;
    std::shared_ptr<IIdleTimeProvider> idleTimeProvider_;
    std::shared_ptr<IIdleBoostProvider> idleBoostProvider_;
    std::shared_ptr<IIdleSpendingProvider> idleSpendingProvider_;
    std::shared_ptr<cash::ICashModifier> cashModifier_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<world::restaurant::IRestaurantProvider> restaurantProvider_;
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService_;
    platform::rx::ReactiveProperty<double> idleSeconds_{0.0};
    platform::rx::ReactiveProperty<double> cashEarned_{0.0};
    platform::rx::ReactiveProperty<double> cashSpent_{0.0};
    platform::rx::ReactiveProperty<double> cashProfit_{0.0};
    platform::rx::Subject<platform::rx::Unit> triggerPanelOpen_;
    platform::rx::Subject<double> idleCashReceived_;
    platform::rx::Subject<platform::rx::Unit> onAdRewardReceived_;
    std::shared_ptr<platform::rx::ReactiveCommand<>> showAdCommand_;
    // The opening the pop-up shows, and whether its video reward has been taken.
    std::uint64_t opening_ = 0;
    bool rewardTaken_ = false;
    // False once the model's bag ends: a video that reports later pays nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvalla::economy::idle_cash::pop_up
