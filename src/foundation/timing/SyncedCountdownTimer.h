#pragma once

#include <cstdint>
#include <memory>

#include "foundation/events/IDispatcher.h"
#include "foundation/timing/ISyncedCountdownTimer.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::foundation::timing {

// The countdown of ISyncedCountdownTimer on the main-thread scheduler: "now" is the scheduler's
// wall clock; the refreshes run on its scaled clock (so they wait while the game is paused) and
// one more comes with every resume. Each start publishes the whole duration, then the time left
// at once and at every refresh; the first refresh that finds the end passed expires the countdown
// (SecondsLeft 0, then IsExpired true, bounds reset). A newer start replaces a running countdown,
// which then neither expires nor resets the bounds.
class SyncedCountdownTimer final : public ISyncedCountdownTimer, public platform::rx::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ISyncedCountdownTimer, platform::rx::IDisposable>;
    using Dependencies = platform::di::Deps<platform::rx::IScheduler, events::IDispatcher>;

    static constexpr Duration DefaultRefreshInterval = std::chrono::milliseconds(330);

    SyncedCountdownTimer(std::shared_ptr<platform::rx::IScheduler> scheduler,
                         std::shared_ptr<events::IDispatcher> dispatcher);
    // Ends the countdown: no refresh can reach a destroyed timer.
    ~SyncedCountdownTimer() override;
    SyncedCountdownTimer(const SyncedCountdownTimer&) = delete;
    SyncedCountdownTimer& operator=(const SyncedCountdownTimer&) = delete;

    TimePoint StartTimestamp() const override { return startTimestamp_; }
    TimePoint EndTimestamp() const override { return endTimestamp_; }
    Duration RefreshInterval() const override { return refreshInterval_; }
    // Throws ArgumentOutOfRangeError for an interval not above 0.
    void SetRefreshInterval(Duration interval) override;
    const platform::rx::IReadOnlyReactiveProperty<std::int64_t>& SecondsLeft() const override {
        return secondsLeft_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsExpired() const override { return isExpired_; }

    void StartFromNow(TimePoint endTimestamp) override;
    void StartFromNow(std::int64_t endInSecondsFromNow) override;
    void Start(TimePoint startTimestamp, TimePoint endTimestamp) override;

    void Dispose() override { disposer_.Dispose(); }

private:
    TimePoint Now() const { return scheduler_->Now(); }
    // One element of the remaining-time stream of the countdown started as `generation`.
    void OnRemaining(std::uint64_t generation, TimePoint::duration remaining);
    void Expire();

    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<events::IDispatcher> dispatcher_;
    TimePoint startTimestamp_ = TimePoint::min();
    TimePoint endTimestamp_ = TimePoint::min();
    Duration refreshInterval_ = DefaultRefreshInterval;
    platform::rx::ReactiveProperty<std::int64_t> secondsLeft_{0};
    platform::rx::ReactiveProperty<bool> isExpired_{false};
    std::shared_ptr<platform::rx::SerialDisposable> countdown_ =
        std::make_shared<platform::rx::SerialDisposable>();
    platform::rx::CompositeDisposable disposer_;
    std::uint64_t generation_ = 0;
};

}  // namespace corvalla::foundation::timing
