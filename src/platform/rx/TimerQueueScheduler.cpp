/*
 * Runs delayed actions from a binary heap ordered by due time, on a clock that moves only when it
 * is advanced. Scheduling puts an item in the heap, or in a deferred list if it is immediate and a
 * pump is running; the next pump moves that list into the heap. Cancelling only empties the item's
 * action, and the pump discards the item when it comes due.
 */
#include "platform/rx/TimerQueueScheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/Errors.h"

namespace corvalla::platform::rx {

namespace {

// Cancels a pending action: drops it (and what it captured) at once.
template <class ItemPtr>
class CancelHandle final : public IDisposable {
public:
    explicit CancelHandle(const ItemPtr& item) : item_(item) {}
    void Dispose() override {
        if (auto item = item_.lock()) {
            item->action = nullptr;
        }
        item_.reset();
    }

private:
    std::weak_ptr<typename ItemPtr::element_type> item_;
};

}  // namespace

// Standard heaps keep the greatest element in front, so ordering by "later" puts the earliest
// there. Items (due 5, sequence 1), (5, 2) and (3, 3) pop as sequence 3, 1, 2.
bool TimerQueueScheduler::Later(const ItemPtr& a, const ItemPtr& b) {
    return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
}

DisposablePtr TimerQueueScheduler::ScheduleAfter(Duration dueIn, std::function<void()> action) {
    if (!action) {
        throw core::ArgumentNullError("action");
    }
    const bool immediate = dueIn <= Duration::zero();
    // A negative delay counts as zero, so no item is due before the current clock.
    auto item = std::make_shared<Item>(Item{immediate ? now_ : now_ + dueIn, nextSequence_++, std::move(action)});
    auto handle = std::make_shared<CancelHandle<ItemPtr>>(item);
    if (immediate && pumping_) {
        deferred_.push_back(std::move(item));
    } else {
        Push(std::move(item));
    }
    return handle;
}

void TimerQueueScheduler::Push(ItemPtr item) {
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

TimerQueueScheduler::ItemPtr TimerQueueScheduler::PopNext() {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    ItemPtr item = std::move(heap_.back());
    heap_.pop_back();
    return item;
}

void TimerQueueScheduler::AdvanceScaled(Duration delta) {
    if (delta < Duration::zero()) {
        throw core::ArgumentOutOfRangeError("delta", "The scaled clock cannot go back");
    }
    if (pumping_) {
        throw core::InvalidOperationError("The scheduler is advanced from inside one of its actions");
    }
    pumping_ = true;
    const Duration target = now_ + delta;
    // Moved before the loop, so items deferred by this pump's actions stay out of it.
    for (auto& item : deferred_) {
        Push(std::move(item));
    }
    deferred_.clear();
    while (!heap_.empty() && heap_.front()->due <= target) {
        ItemPtr item = PopNext();
        if (!item->action) {
            continue;  // cancelled
        }
        // An item deferred at 3 in a pump that ended at 10 is still due at 3; max keeps the clock
        // at 10.
        now_ = std::max(now_, item->due);
        Run(*item);
    }
    now_ = target;
    pumping_ = false;
}

void TimerQueueScheduler::Run(Item& item) {
    // Move the action out first: cancelling it from inside must not destroy the running callable.
    std::function<void()> action = std::exchange(item.action, nullptr);
    try {
        action();
    } catch (...) {
        ReportError(errorHandler_, "timer", std::current_exception());
    }
}

std::size_t TimerQueueScheduler::PendingCount() const {
    auto live = [](const ItemPtr& item) { return item->action != nullptr; };
    return static_cast<std::size_t>(std::count_if(heap_.begin(), heap_.end(), live) +
                                    std::count_if(deferred_.begin(), deferred_.end(), live));
}

}  // namespace corvalla::platform::rx
