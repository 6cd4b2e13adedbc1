#pragma once

#include <memory>

#include "economy/cash_gain/ICashGainModifier.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterData.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "platform/time/TimeSpan.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::economy::instant_cash {

// The VIP guest's visits. From its start hook on, every hour of the clock that is divisible by
// SpawnIntervalHours (0:00 included) starts a visit, unless visits are switched off or one is
// running (that hour is skipped, not postponed). A visit offers the daily income times a factor
// drawn from the design range, fixed when it starts, and lasts at most AvailableForSeconds real
// seconds. Its time-out timer belongs to the visit: it ends with it, so it can never end a later
// visit; at the time-out the sum is cleared and the visit ends.
class InstantCashActorModel final : public foundation::lifetime::AbstractDisposableFeature,
                                    public IInstantCashActorProvider,
                                    public IInstantCashActorModifier,
                                    public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IInstantCashActorProvider, IInstantCashActorModifier,
                                                foundation::extensions::ITogglableFeature>;
    using Dependencies =
        platform::di::Deps<IInstantCashCharacterData, game_time::IGameTimeProvider,
                           idle_cash::IIdleCashProvider, cash_gain::ICashGainModifier,
                           shell::services::random::IRandomNumberService, platform::rx::IScheduler>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    InstantCashActorModel(std::shared_ptr<IInstantCashCharacterData> instantCashCharacterData,
                          std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                          std::shared_ptr<idle_cash::IIdleCashProvider> idleCashProvider,
                          std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier,
                          std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService,
                          std::shared_ptr<platform::rx::IScheduler> scheduler);
    ~InstantCashActorModel() override;

    // Starts following the clock's hours (the current one at once).
    void Initialize() override;

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return isActive_; }
    const platform::rx::IReadOnlyReactiveProperty<double>& CashAmount() const override { return cashAmount_; }
    const platform::rx::IReadOnlyReactiveProperty<InstantCashBubbleIconVariant>& IconVariant()
        const override {
        return iconVariant_;
    }
    platform::rx::Observable<platform::rx::Unit> OnActorArrived() const override { return onActorArrived_; }

    void Despawn() override;
    void Collect() override;
    void Arrive(InstantCashBubbleIconVariant iconVariant) override;

    // Switched off, later hours start no visit; a running visit goes on.
    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }

    bool CanSpawnAtHour(int hour) const;

private:
    void StartVisit();
    void TimeOut();

    std::shared_ptr<IInstantCashCharacterData> instantCashCharacterData_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<idle_cash::IIdleCashProvider> idleCashProvider_;
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier_;
    std::shared_ptr<shell::services::random::IRandomNumberService> randomNumberService_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::rx::ReactiveProperty<bool> isActive_{false};
    platform::rx::ReactiveProperty<double> cashAmount_{0.0};
    platform::rx::ReactiveProperty<InstantCashBubbleIconVariant> iconVariant_{
        InstantCashBubbleIconVariant::Variant1};
    platform::rx::Subject<platform::rx::Unit> onActorArrived_;
    platform::time::TimeSpan availableForDuration_;
    bool isEnabled_ = true;
    // The running visit's time-out.
    std::shared_ptr<platform::rx::SerialDisposable> visitTimeout_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::economy::instant_cash
