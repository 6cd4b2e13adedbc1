#pragma once

// Part of Observable.h: the free functions that make streams.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/SingleAssignmentDisposable.h"

namespace corvalla::platform::rx {

template <class T, class F>
Observable<T> Create(F subscribe) {
    return Observable<T>::Create(std::move(subscribe));
}

// Emits the value and completes, synchronously on subscription.
template <class T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>::Create([value = V(std::forward<T>(value))](const ObserverPtr<V>& o) {
        o->OnNext(value);
        o->OnCompleted();
    });
}

template <class T>
Observable<T> Empty() {
    return Observable<T>::Create([](const ObserverPtr<T>& o) { o->OnCompleted(); });
}

template <class T>
Observable<T> Never() {
    return Observable<T>::Create([](const ObserverPtr<T>&) {});
}

template <class T>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>::Create([error](const ObserverPtr<T>& o) { o->OnError(error); });
}

// Calls the factory (returning an observable type) for each subscription.
template <class F>
auto Defer(F factory) {
    using V = ValueOf<std::invoke_result_t<F&>>;
    return Observable<V>::Create([factory](const ObserverPtr<V>& o) mutable {
        Observable<V> source = factory();
        return source.Subscribe(o);
    });
}

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](const ObserverPtr<T>& o) -> DisposablePtr {
        if (sources.empty()) {
            o->OnCompleted();
            return nullptr;
        }
        auto group = std::make_shared<CompositeDisposable>();
        auto remaining = std::make_shared<std::size_t>(sources.size());
        for (const auto& source : sources) {
            group->Add(source.Subscribe(MakeObserver<T>(
                [o](const T& value) { o->OnNext(value); },
                [o](std::exception_ptr error) { o->OnError(error); },
                [o, remaining] {
                    if (--*remaining == 0) {
                        o->OnCompleted();
                    }
                })));
        }
        return group;
    });
}

template <class O, class... Others>
    requires ObservableType<O> && (ObservableType<Others> && ...)
Observable<ValueOf<O>> Merge(const O& first, const Others&... others) {
    using V = ValueOf<O>;
    return Merge(std::vector<Observable<V>>{AsObservable(first), AsObservable(others)...});
}

namespace detail {

template <class T>
struct ConcatState : std::enable_shared_from_this<ConcatState<T>> {
    std::vector<Observable<T>> sources;
    std::size_t next = 0;
    SerialDisposable current;

    void SubscribeNext(const ObserverPtr<T>& o) {
        if (next == sources.size()) {
            o->OnCompleted();
            return;
        }
        // The slot goes into the serial first: a source that completes inside Subscribe
        // moves on to the next one, whose slot must not be replaced by this one afterwards.
        auto slot = std::make_shared<SingleAssignmentDisposable>();
        current.Set(slot);
        const Observable<T>& source = sources[next++];
        std::weak_ptr<ConcatState> weak = this->weak_from_this();
        slot->Set(source.Subscribe(MakeObserver<T>([o](const T& value) { o->OnNext(value); },
                                                   [o](std::exception_ptr error) { o->OnError(error); },
                                                   [o, weak] {
                                                       if (auto self = weak.lock()) {
                                                           self->SubscribeNext(o);
                                                       }
                                                   })));
    }
};

}  // namespace detail

template <class T>
Observable<T> Concat(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](const ObserverPtr<T>& o) -> DisposablePtr {
        auto state = std::make_shared<detail::ConcatState<T>>();
        state->sources = sources;
        state->SubscribeNext(o);
        // The state owns the current subscription; the returned handle ends it.
        return Disposable::Create([state] { state->current.Dispose(); });
    });
}

namespace detail {

// The latest element of each source; emits through the selector once all have one.
template <class R, class F, class... Ts>
struct CombineLatestState {
    explicit CombineLatestState(F f) : selector(std::move(f)) {}

    F selector;
    std::tuple<std::optional<Ts>...> latest;
    std::size_t completed = 0;

    bool AllHaveValues() const {
        return std::apply([](const auto&... values) { return (values.has_value() && ...); }, latest);
    }
    R Combine() {
        return std::apply([this](const auto&... values) { return selector(*values...); }, latest);
    }
};

template <class F, class... Ts>
auto CombineLatestOf(F selector, Observable<Ts>... sources) {
    using R = std::decay_t<std::invoke_result_t<F&, const Ts&...>>;
    using State = CombineLatestState<R, F, Ts...>;
    return Observable<R>::Create([selector, sources...](const ObserverPtr<R>& o) -> DisposablePtr {
        auto state = std::make_shared<State>(selector);
        auto group = std::make_shared<CompositeDisposable>();
        auto subscribeAt = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, const auto& source) {
            using V = std::tuple_element_t<I, std::tuple<Ts...>>;
            group->Add(source.Subscribe(MakeObserver<V>(
                [o, state](const V& value) {
                    std::get<I>(state->latest) = value;
                    if (state->AllHaveValues()) {
                        o->OnNext(state->Combine());
                    }
                },
                [o](std::exception_ptr error) { o->OnError(error); },
                [o, state] {
                    // Completes when all have completed, or at once when one completes before
                    // it ever had a value (nothing can be combined any more).
                    if (++state->completed == sizeof...(Ts) || !std::get<I>(state->latest).has_value()) {
                        o->OnCompleted();
                    }
                })));
        };
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (subscribeAt(std::integral_constant<std::size_t, I>{}, sources), ...);
        }(std::index_sequence_for<Ts...>{});
        return group;
    });
}

}  // namespace detail

// The selector over the latest element of each stream, once every stream has emitted; completes
// when all have completed. Works with any observable types (subjects, properties).
template <class O1, class O2, class F>
    requires ObservableType<O1> && ObservableType<O2>
auto CombineLatest(const O1& first, const O2& second, F selector) {
    return detail::CombineLatestOf(std::move(selector), AsObservable(first), AsObservable(second));
}

template <class O1, class O2, class O3, class F>
    requires ObservableType<O1> && ObservableType<O2> && ObservableType<O3>
auto CombineLatest(const O1& first, const O2& second, const O3& third, F selector) {
    return detail::CombineLatestOf(std::move(selector), AsObservable(first), AsObservable(second),
                                   AsObservable(third));
}

template <class O1, class O2, class O3, class O4, class F>
    requires ObservableType<O1> && ObservableType<O2> && ObservableType<O3> && ObservableType<O4>
auto CombineLatest(const O1& first, const O2& second, const O3& third, const O4& fourth, F selector) {
    return detail::CombineLatestOf(std::move(selector), AsObservable(first), AsObservable(second),
                                   AsObservable(third), AsObservable(fourth));
}

// The latest elements of all streams as one list, once every stream has emitted. An empty list of
// streams completes at once.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>::Create(
        [sources = std::move(sources)](const ObserverPtr<std::vector<T>>& o) -> DisposablePtr {
            if (sources.empty()) {
                o->OnCompleted();
                return nullptr;
            }
            struct State {
                std::vector<std::optional<T>> latest;
                std::size_t withValue = 0;
                std::size_t completed = 0;
            };
            auto state = std::make_shared<State>();
            state->latest.resize(sources.size());
            auto group = std::make_shared<CompositeDisposable>();
            for (std::size_t i = 0; i < sources.size(); ++i) {
                group->Add(sources[i].Subscribe(MakeObserver<T>(
                    [o, state, i](const T& value) {
                        if (!state->latest[i].has_value()) {
                            ++state->withValue;
                        }
                        state->latest[i] = value;
                        if (state->withValue == state->latest.size()) {
                            std::vector<T> values;
                            values.reserve(state->latest.size());
                            for (const auto& v : state->latest) {
                                values.push_back(*v);
                            }
                            o->OnNext(values);
                        }
                    },
                    [o](std::exception_ptr error) { o->OnError(error); },
                    [o, state, i] {
                        if (++state->completed == state->latest.size() || !state->latest[i].has_value()) {
                            o->OnCompleted();
                        }
                    })));
            }
            return group;
        });
}

namespace detail {

// A periodic timer re-arms itself from inside its own tick, so every due tick of a long frame
// fires, in order. The scheduler owns the pending tick (and through it this state and the
// observer); the subscription only holds it weakly.
class PeriodicTimer : public std::enable_shared_from_this<PeriodicTimer> {
public:
    PeriodicTimer(std::weak_ptr<IScheduler> scheduler, IScheduler::Duration period,
                  ObserverPtr<std::int64_t> observer)
        : scheduler_(std::move(scheduler)), period_(period), observer_(std::move(observer)) {}

    void Arm(IScheduler::Duration dueIn) {
        auto scheduler = scheduler_.lock();
        if (!scheduler || stopped_) {
            return;
        }
        pending_.Set(scheduler->ScheduleAfter(dueIn, [self = shared_from_this()] { self->Tick(); }));
    }

    void Stop() {
        stopped_ = true;
        pending_.Dispose();
    }

private:
    void Tick() {
        const std::int64_t tick = ticks_++;
        Arm(period_);
        // Keep the observer alive for the call: the subscriber may stop the timer from inside it.
        ObserverPtr<std::int64_t> observer = observer_;
        observer->OnNext(tick);
    }

    std::weak_ptr<IScheduler> scheduler_;
    IScheduler::Duration period_;
    ObserverPtr<std::int64_t> observer_;
    SerialDisposable pending_;
    std::int64_t ticks_ = 0;
    bool stopped_ = false;
};

}  // namespace detail

// Emits 0 once the due time has passed on the scaled clock, then completes. Never inside Subscribe:
// a zero due time fires on the next pump.
template <class Rep, class Period>
Observable<std::int64_t> Timer(std::chrono::duration<Rep, Period> dueTime,
                               const std::shared_ptr<IScheduler>& scheduler) {
    const auto due = IScheduler::ToDuration(dueTime);
    std::weak_ptr<IScheduler> weak = scheduler;
    return Observable<std::int64_t>::Create([due, weak](const ObserverPtr<std::int64_t>& o) -> DisposablePtr {
        auto s = weak.lock();
        if (!s) {
            return nullptr;
        }
        return s->ScheduleAfter(due, [o] {
            o->OnNext(0);
            o->OnCompleted();
        });
    });
}

// Emits 0 after the due time, then 1, 2, ... every period after that. A non-positive period
// ticks once per pump.
template <class Rep1, class Period1, class Rep2, class Period2>
Observable<std::int64_t> Timer(std::chrono::duration<Rep1, Period1> dueTime,
                               std::chrono::duration<Rep2, Period2> period,
                               const std::shared_ptr<IScheduler>& scheduler) {
    const auto due = IScheduler::ToDuration(dueTime);
    const auto every = IScheduler::ToDuration(period);
    std::weak_ptr<IScheduler> weak = scheduler;
    return Observable<std::int64_t>::Create(
        [due, every, weak](const ObserverPtr<std::int64_t>& o) -> DisposablePtr {
            auto timer = std::make_shared<detail::PeriodicTimer>(weak, every, o);
            timer->Arm(due);
            std::weak_ptr<detail::PeriodicTimer> handle = timer;
            return Disposable::Create([handle] {
                if (auto t = handle.lock()) {
                    t->Stop();
                }
            });
        });
}

// Emits 0, 1, 2, ... every period; the first tick comes one period after the subscription.
template <class Rep, class Period>
Observable<std::int64_t> Interval(std::chrono::duration<Rep, Period> period,
                                  const std::shared_ptr<IScheduler>& scheduler) {
    return Timer(period, period, scheduler);
}

// Once per frame in the update phase.
inline Observable<Unit> EveryUpdate(const std::shared_ptr<IFrameSource>& frames) { return frames->OnUpdate(); }
// Once per frame after all updates.
inline Observable<Unit> EveryLateUpdate(const std::shared_ptr<IFrameSource>& frames) {
    return frames->OnLateUpdate();
}
inline Observable<Unit> EveryFixedUpdate(const std::shared_ptr<IFrameSource>& frames) {
    return frames->OnFixedUpdate();
}
// One element on the next frame's update, then completes.
inline Observable<Unit> NextFrame(const std::shared_ptr<IFrameSource>& frames) {
    return frames->OnUpdate().Take(1);
}

}  // namespace corvalla::platform::rx
