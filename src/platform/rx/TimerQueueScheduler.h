#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/ErrorHandler.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::platform::rx {

// The timer queue on the scaled clock shared by MainThreadScheduler and ManualScheduler.
//
// AdvanceScaled(delta) moves the scaled clock forward and runs every action that comes due on the
// way, in due-time order (ties in scheduling order). While an action runs, ScaledTime() shows its
// due time, so an action that re-schedules itself (a periodic timer) keeps an exact rhythm and,
// after a long frame, every due tick fires in order. An action scheduled with no delay while the
// queue is being pumped waits for the next pump, so zero-delay chains cannot stall a frame.
// An exception thrown by an action is caught, passed to the error handler, and the pump goes on.
class TimerQueueScheduler : public IScheduler {
public:
    TimerQueueScheduler() = default;
    TimerQueueScheduler(const TimerQueueScheduler&) = delete;
    TimerQueueScheduler& operator=(const TimerQueueScheduler&) = delete;

    Duration ScaledTime() const override { return now_; }
    DisposablePtr ScheduleAfter(Duration dueIn, std::function<void()> action) override;

    // Advances the scaled clock and runs what came due. A negative delta throws
    // ArgumentOutOfRangeError; calling it from inside a scheduled action throws
    // InvalidOperationError.
    void AdvanceScaled(Duration delta);
    template <class Rep, class Period>
    void AdvanceScaled(std::chrono::duration<Rep, Period> delta) {
        AdvanceScaled(ToDuration(delta));
    }
    // Runs what is due without moving the clock (AdvanceScaled of zero).
    void PumpDue() { AdvanceScaled(Duration::zero()); }

    void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    // Actions waiting to run (cancelled ones not counted).
    std::size_t PendingCount() const;

private:
    struct Item {
        Duration due;
        std::uint64_t sequence;
        std::function<void()> action;
    };
    using ItemPtr = std::shared_ptr<Item>;
    static bool Later(const ItemPtr& a, const ItemPtr& b);
    void Push(ItemPtr item);
    ItemPtr PopNext();
    void Run(Item& item);

    std::vector<ItemPtr> heap_;
    std::vector<ItemPtr> deferred_;
    ErrorHandler errorHandler_;
    Duration now_{0};
    std::uint64_t nextSequence_ = 0;
    bool pumping_ = false;
};

}  // namespace corvalla::platform::rx
