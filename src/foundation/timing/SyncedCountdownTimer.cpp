/*
 * Counts down to a wall-clock end by recomputing the remaining time at each refresh. Start
 * publishes the first values and subscribes to the refreshes, OnRemaining turns each remainder
 * into seconds or an expiry, and Expire resets everything. Setting a property can run subscribers
 * that call Start again, so a generation number marks which countdown a step belongs to.
 */
#include "foundation/timing/SyncedCountdownTimer.h"

#include <utility>

#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"

namespace corvalla::foundation::timing {

namespace rx = platform::rx;

SyncedCountdownTimer::SyncedCountdownTimer(std::shared_ptr<rx::IScheduler> scheduler,
                                           std::shared_ptr<events::IDispatcher> dispatcher)
    : scheduler_(std::move(scheduler)), dispatcher_(std::move(dispatcher)) {
    disposer_.Add(countdown_);
    disposer_.Add(secondsLeft_.AsDisposable());
    disposer_.Add(isExpired_.AsDisposable());
}

SyncedCountdownTimer::~SyncedCountdownTimer() {
    try {
        disposer_.Dispose();
    } catch (...) {
        // Ending a subscription does not throw; a destructor could not report it anyway.
    }
}

void SyncedCountdownTimer::SetRefreshInterval(Duration interval) {
    if (interval <= Duration::zero()) {
        throw platform::core::ArgumentOutOfRangeError("interval", "The refresh interval must be above 0");
    }
    refreshInterval_ = interval;
}

void SyncedCountdownTimer::StartFromNow(TimePoint endTimestamp) {
    Start(Now(), endTimestamp);
}

void SyncedCountdownTimer::StartFromNow(std::int64_t endInSecondsFromNow) {
    const TimePoint now = Now();
    Start(now, now + std::chrono::seconds(endInSecondsFromNow));
}

void SyncedCountdownTimer::Start(TimePoint startTimestamp, TimePoint endTimestamp) {
    if (startTimestamp > endTimestamp || disposer_.IsDisposed()) {
        return;
    }
    countdown_->Clear();  // the previous countdown ends without expiring
    // Raised before any property is set, so steps of an older countdown see a mismatch and stop.
    const std::uint64_t generation = ++generation_;
    startTimestamp_ = startTimestamp;
    endTimestamp_ = endTimestamp;
    isExpired_.SetValue(false);

    // A 10-second countdown that began 4 seconds ago publishes 10 here and 6 on the next line.
    OnRemaining(generation, endTimestamp - startTimestamp);
    OnRemaining(generation, endTimestamp - Now());
    if (generation != generation_ || isExpired_.Value()) {
        return;  // expired at once, or restarted by a subscriber
    }
    auto refreshes =
        rx::Merge(rx::Interval(refreshInterval_, scheduler_).AsUnit(), dispatcher_->OnPauseLeave());
    countdown_->Set(refreshes.Subscribe(
        [this, generation, endTimestamp] { OnRemaining(generation, endTimestamp - Now()); }));
}

void SyncedCountdownTimer::OnRemaining(std::uint64_t generation, TimePoint::duration remaining) {
    if (generation != generation_ || isExpired_.Value()) {
        return;
    }
    // Exactly zero left publishes 0 without expiring; only a negative remainder expires.
    if (remaining < TimePoint::duration::zero()) {
        Expire();
        return;
    }
    // Rounding up turns 1200 ms into 2, so 0 does not show while time is left.
    secondsLeft_.SetValue(std::chrono::ceil<std::chrono::seconds>(remaining).count());
}

void SyncedCountdownTimer::Expire() {
    countdown_->Clear();
    startTimestamp_ = TimePoint::min();
    endTimestamp_ = TimePoint::min();
    secondsLeft_.SetValue(0);
    // Set last: a subscriber that starts a new countdown from this change finds its bounds
    // untouched afterwards.
    isExpired_.SetValue(true);
}

}  // namespace corvalla::foundation::timing
