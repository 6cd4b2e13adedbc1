/*
 * Shifts, groups or limits elements in time, with Buffer, Timeout and Delay driven by an
 * IScheduler and DelayFrame by the update stream of an IFrameSource. Timeout, Delay and DelayFrame
 * hold that clock weakly, so a subscription does not keep it alive, and their callbacks do nothing
 * once it is gone. Their per-subscription state is owned by the returned disposable and held
 * weakly by the callbacks. Source errors go downstream at once, ahead of anything still waiting,
 * and the ended subscription then drops what was pending.
 */
#pragma once

// Part of Observable.h: operators on the scheduler's scaled clock and on frames.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/TimeoutError.h"

namespace corvalla::platform::rx {

// Collects elements and emits them as one list per tick, skipping ticks with nothing collected. If
// a and b arrive before the first tick, none before the second, and c just before completion, the
// result is [a, b], [c].
template <class T>
template <class Rep, class Period>
Observable<std::vector<T>> Observable<T>::Buffer(std::chrono::duration<Rep, Period> span,
                                                 const std::shared_ptr<IScheduler>& scheduler) const {
    Observable source = *this;
    Observable<std::int64_t> ticks = Interval(span, scheduler);
    using List = std::vector<T>;
    return Observable<List>::Create([source, ticks](const ObserverPtr<List>& o) -> DisposablePtr {
        auto items = std::make_shared<List>();
        auto flush = [o, items] {
            if (items->empty()) {
                return;
            }
            // Empties the shared list before delivery, so elements arriving during OnNext go into
            // the next batch instead of changing this one.
            List batch = std::exchange(*items, List{});
            o->OnNext(batch);
        };
        auto group = std::make_shared<CompositeDisposable>();
        group->Add(ticks.Subscribe(MakeObserver<std::int64_t>([flush](std::int64_t) mutable { flush(); },
                                                              [o](std::exception_ptr e) { o->OnError(e); })));
        // Completion flushes the partial batch first, since nothing can be delivered after
        // OnCompleted. An error discards the partial batch.
        group->Add(source.Subscribe(MakeObserver<T>([items](const T& value) { items->push_back(value); },
                                                    [o](std::exception_ptr e) { o->OnError(e); },
                                                    [o, flush]() mutable {
                                                        flush();
                                                        o->OnCompleted();
                                                    })));
        return group;
    });
}

// Fails with a TimeoutError when the span passes without an element, counted from the subscription
// and then from each element.
template <class T>
template <class Rep, class Period>
Observable<T> Observable<T>::Timeout(std::chrono::duration<Rep, Period> span,
                                     const std::shared_ptr<IScheduler>& scheduler) const {
    Observable source = *this;
    const auto due = IScheduler::ToDuration(span);
    std::weak_ptr<IScheduler> weakScheduler = scheduler;
    return Create([source, due, weakScheduler](const ObserverPtr<T>& o) -> DisposablePtr {
        struct State {
            SerialDisposable timer;
            // Number of the newest timer. Subscribing makes it 1 and the first element 2, so timer
            // 1, should it still fire, finds 2 and does nothing.
            std::uint64_t armed = 0;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        // The pending timer errors only if no element re-armed it in between.
        auto arm = [o, weak, weakScheduler, due] {
            auto s = weak.lock();
            auto scheduler = weakScheduler.lock();
            // Without a scheduler no timer is set, but elements are still relayed.
            if (!s || !scheduler) {
                return;
            }
            const std::uint64_t id = ++s->armed;
            s->timer.Set(scheduler->ScheduleAfter(due, [o, weak, id] {
                auto s2 = weak.lock();
                if (s2 && s2->armed == id) {
                    o->OnError(std::make_exception_ptr(TimeoutError("The operation has timed out.")));
                }
            }));
        };
        // Armed before subscribing, so a source that never emits times out as well.
        arm();
        auto subscription = source.Subscribe(MakeObserver<T>(
            [o, arm](const T& value) {
                // Re-arms before delivery, so the time the subscriber spends in OnNext counts
                // towards the next span.
                arm();
                o->OnNext(value);
            },
            [o](std::exception_ptr e) { o->OnError(e); }, [o] { o->OnCompleted(); }));
        // Also runs when the stream ends by itself, because o disposes its resource on a terminal
        // event. That is what cancels the last timer after completion.
        return Disposable::Create([state, subscription] {
            state->timer.Dispose();
            subscription->Dispose();
        });
    });
}

// Delivers each element and the completion one span later. With a span of 2 seconds, elements at 0
// and 0.5 and an error at 1, the subscriber receives only the error, at 1.
template <class T>
template <class Rep, class Period>
Observable<T> Observable<T>::Delay(std::chrono::duration<Rep, Period> span,
                                   const std::shared_ptr<IScheduler>& scheduler) const {
    Observable source = *this;
    const auto due = IScheduler::ToDuration(span);
    std::weak_ptr<IScheduler> weakScheduler = scheduler;
    return Create([source, due, weakScheduler](const ObserverPtr<T>& o) -> DisposablePtr {
        auto pending = std::make_shared<CompositeDisposable>();
        std::weak_ptr<CompositeDisposable> weak = pending;
        // Schedules the delivery and keeps its handle until it ran.
        auto later = [weak, weakScheduler, due](std::function<void()> deliver) {
            auto group = weak.lock();
            auto scheduler = weakScheduler.lock();
            // With the subscription or the scheduler gone, the delivery is dropped, not run early.
            if (!group || !scheduler) {
                return;
            }
            auto slot = std::make_shared<SerialDisposable>();
            // Added before scheduling, so the group can cancel the delivery from the start.
            group->Add(slot);
            slot->Set(scheduler->ScheduleAfter(due, [weak, slot, deliver = std::move(deliver)] {
                if (auto g = weak.lock()) {
                    // Removed before delivering, so the group holds only deliveries that are still
                    // pending.
                    g->Remove(slot);
                }
                deliver();
            }));
        };
        // The element is captured by value, as the reference is valid only during this call.
        // Completion takes the same delay, because sending it at once would end the stream before
        // the pending elements arrive.
        auto subscription = source.Subscribe(MakeObserver<T>(
            [o, later](const T& value) { later([o, value] { o->OnNext(value); }); },
            [o](std::exception_ptr e) { o->OnError(e); }, [o, later] { later([o] { o->OnCompleted(); }); }));
        return Disposable::Create([pending, subscription] {
            // Ends the source first, so it cannot schedule new deliveries while the pending ones
            // are cancelled.
            subscription->Dispose();
            pending->Dispose();
        });
    });
}

// Holds elements and the completion back by a number of frames. Arguments are checked when the
// operator is applied, not on subscription, and a null frame source is rejected even for a count
// of 0.
template <class T>
Observable<T> Observable<T>::DelayFrame(int frameCount, const std::shared_ptr<IFrameSource>& frames) const {
    if (frameCount < 0) {
        throw core::ArgumentOutOfRangeError("frameCount", "The frame count must not be negative");
    }
    if (!frames) {
        throw core::ArgumentNullError("frames");
    }
    if (frameCount == 0) {
        return *this;
    }
    Observable source = *this;
    std::weak_ptr<IFrameSource> weakFrames = frames;
    return Create([source, frameCount, weakFrames](const ObserverPtr<T>& o) -> DisposablePtr {
        struct State {
            // Due frame and element; no element marks the completion.
            std::deque<std::pair<std::int64_t, std::optional<T>>> queue;
            // Subscription to the frame updates, held only while something is queued.
            SerialDisposable updates;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        auto deliverDue = [o, weak, weakFrames] {
            auto s = weak.lock();
            auto clock = weakFrames.lock();
            if (!s || !clock) {
                return;
            }
            const std::int64_t frame = clock->FrameCount();
            // Entries are queued in arrival order, so checking the front is enough as long as the
            // frame count does not go back. An element queued at frame 10 with a count of 2 is due
            // at 12; the <= also delivers it if the next update comes at 13.
            while (!s->queue.empty() && s->queue.front().first <= frame) {
                std::optional<T> item = std::move(s->queue.front().second);
                // Popped before OnNext, so a re-entrant call finds the queue without this entry.
                s->queue.pop_front();
                if (item) {
                    o->OnNext(*item);
                } else {
                    o->OnCompleted();
                    return;
                }
            }
            if (s->queue.empty()) {
                // Stops listening to frames while idle. The next enqueue finds no subscription and
                // makes a new one.
                s->updates.Clear();
            }
        };
        auto enqueue = [weak, weakFrames, frameCount, deliverDue](std::optional<T> item) {
            auto s = weak.lock();
            auto clock = weakFrames.lock();
            if (!s || !clock) {
                return;
            }
            // An element queued during a delivery is due at least one frame later, so the running
            // loop does not pick it up in the same frame.
            s->queue.emplace_back(clock->FrameCount() + frameCount, std::move(item));
            if (!s->updates.Get()) {
                s->updates.Set(clock->OnUpdate().Subscribe(MakeObserver<Unit>(
                    [deliverDue]() mutable { deliverDue(); }, [](std::exception_ptr e) { std::rethrow_exception(e); },
                    [] {})));
            }
        };
        auto subscription = source.Subscribe(MakeObserver<T>(
            [enqueue](const T& value) mutable { enqueue(value); }, [o](std::exception_ptr e) { o->OnError(e); },
            [enqueue]() mutable { enqueue(std::nullopt); }));
        return Disposable::Create([state, subscription] {
            subscription->Dispose();
            state->updates.Dispose();
        });
    });
}

}  // namespace corvalla::platform::rx
