#pragma once

#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IFrameSource.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/IObserver.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Pair.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/CreateSource.h"

namespace corvalla::platform::rx {

template <class T>
class Observable;
template <class T>
class ReadOnlyReactiveProperty;

namespace detail {
template <class U>
U ObservableValueOf(const Observable<U>*);
}  // namespace detail

// An element handler: takes the element, or nothing.
template <class F, class T>
concept OnNextHandler = std::invocable<F&, const T&> || std::invocable<F&>;

// True for Observable<U> and for everything derived from it (subjects, properties).
template <class X>
concept ObservableType = requires(const std::decay_t<X>* x) { detail::ObservableValueOf(x); };

// The element type of an observable type: ValueOf<ReactiveProperty<int>> is int.
template <class X>
using ValueOf = decltype(detail::ObservableValueOf(std::declval<const std::decay_t<X>*>()));

// A stream of T: a cheap, copyable handle to a shared source, with the operators.
//
// Semantics all operators keep:
// - Delivery is synchronous, on the thread that emits (the main thread).
// - After OnError or OnCompleted a subscriber receives nothing more; disposing a subscription stops
//   delivery at once, also from inside the subscriber's own callback.
// - Exceptions thrown by selectors, predicates and subscribers travel to whoever emitted (for
//   timers and frame streams, the frame loop's boundary, which reports them and goes on).
// - Dropping a subscription handle does not end the subscription; disposing it does.
//
//   auto sub = cash.Where([](double c) { return c > 10; }).AsUnit().Subscribe([this] { Refresh(); });
template <class T>
class Observable {
public:
    using ValueType = T;

    // An empty handle; subscribing to it throws InvalidOperationError.
    Observable() = default;
    explicit Observable(std::shared_ptr<IObservable<T>> source) : source_(std::move(source)) {}

    // A cold stream made of a subscribe function taking (const ObserverPtr<T>&) and returning a
    // DisposablePtr (or null, or nothing) that ends what it started.
    template <class F>
    static Observable Create(F subscribe) {
        return Observable(std::make_shared<detail::CreateSource<T, F>>(std::move(subscribe)));
    }

    explicit operator bool() const { return source_ != nullptr; }

    // --- Subscribing. onNext takes the element or nothing; without onError, an error is rethrown.
    DisposablePtr Subscribe(const ObserverPtr<T>& observer) const {
        if (!source_) {
            throw core::InvalidOperationError("Subscribe on an empty Observable");
        }
        if (!observer) {
            throw core::ArgumentNullError("observer");
        }
        return source_->Subscribe(observer);
    }
    template <class OnNextFn>
        requires OnNextHandler<OnNextFn, T>
    DisposablePtr Subscribe(OnNextFn onNext) const {
        return Subscribe(MakeObserver<T>(std::move(onNext)));
    }
    template <class OnNextFn, class OnErrorFn>
        requires OnNextHandler<OnNextFn, T> && std::invocable<OnErrorFn&, std::exception_ptr>
    DisposablePtr Subscribe(OnNextFn onNext, OnErrorFn onError) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError)));
    }
    template <class OnNextFn, class OnCompletedFn>
        requires OnNextHandler<OnNextFn, T> && std::invocable<OnCompletedFn&>
    DisposablePtr Subscribe(OnNextFn onNext, OnCompletedFn onCompleted) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), RethrowError{}, std::move(onCompleted)));
    }
    template <class OnNextFn, class OnErrorFn, class OnCompletedFn>
        requires OnNextHandler<OnNextFn, T>
    DisposablePtr Subscribe(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    // This stream as a plain handle (drops the subject or property interface around it).
    Observable AsObservable() const { return *this; }

    // --- Element operators.
    template <class F>
    Observable Where(F predicate) const;
    template <class F>
    Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Select(F selector) const;
    Observable<Unit> AsUnit() const;
    // Runs the action for each element before passing it on.
    template <class F>
    Observable Do(F action) const;
    // Running accumulation: emits f(acc, x) for each element, starting from seed.
    template <class A, class F>
    Observable<A> Scan(A seed, F accumulator) const;
    // Pairs of each element with the one before it; the first element yields nothing.
    Observable<Pair<T>> Pairwise() const;
    // Drops an element equal (ValueEquals) to the one before it.
    Observable DistinctUntilChanged() const;
    // Emits the values, then this stream.
    template <class... Values>
    Observable StartWith(Values&&... values) const;

    // --- Counting and filtering.
    Observable Skip(std::size_t count) const;
    template <class F>
    Observable SkipWhile(F predicate) const;
    Observable Take(std::size_t count) const;
    // Passes elements while the predicate holds; completes at the first that fails it.
    template <class F>
    Observable TakeWhile(F predicate) const;
    // Passes elements until `other` emits its first element, then completes.
    template <class O>
        requires ObservableType<O>
    Observable TakeUntil(const O& other) const;
    // The first element, then completes; an error when the stream completes empty.
    Observable First() const;
    template <class F>
    Observable First(F predicate) const;

    // --- Combining.
    // Elements of every stream, in arrival order; completes when all have completed.
    template <class... Others>
    Observable Merge(const Others&... others) const;
    // Subscribes to the next stream when the previous has completed.
    template <class... Others>
    Observable Concat(const Others&... others) const;
    // The selector over the latest element of each stream, once each has emitted.
    template <class O, class F>
        requires ObservableType<O>
    auto CombineLatest(const O& other, F selector) const;
    template <class O1, class O2, class F>
        requires ObservableType<O1> && ObservableType<O2>
    auto CombineLatest(const O1& first, const O2& second, F selector) const;
    // Maps each element to a stream and merges them all.
    template <class F>
    auto SelectMany(F selector) const;
    // For a stream of streams: follows the newest inner stream, dropping the previous one.
    auto Switch() const
        requires ObservableType<T>;

    // --- Time, on the scaled clock of the scheduler.
    // Elements gathered over each span, as one list per span; spans without elements emit nothing.
    template <class Rep, class Period>
    Observable<std::vector<T>> Buffer(std::chrono::duration<Rep, Period> span,
                                      const std::shared_ptr<IScheduler>& scheduler) const;
    // Errors with TimeoutError when no element arrives within the span (counted from the
    // subscription, then from each element).
    template <class Rep, class Period>
    Observable Timeout(std::chrono::duration<Rep, Period> span, const std::shared_ptr<IScheduler>& scheduler) const;
    // Each element (and the completion) later by the span; errors pass at once.
    template <class Rep, class Period>
    Observable Delay(std::chrono::duration<Rep, Period> span, const std::shared_ptr<IScheduler>& scheduler) const;
    // Each element (and the completion) on the update of the frameCount-th frame after it
    // arrived; 0 passes it at once. Errors pass at once.
    Observable DelayFrame(int frameCount, const std::shared_ptr<IFrameSource>& frames) const;

    // A read-only property holding the latest element (defined in ReadOnlyReactiveProperty.h).
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty() const;
    ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(T initialValue) const;

private:
    std::shared_ptr<IObservable<T>> source_;
};

// An observer that forwards errors and completion to `downstream` and handles elements itself.
template <class T, class U, class OnNextFn>
ObserverPtr<T> RelayTo(const ObserverPtr<U>& downstream, OnNextFn onNext) {
    return MakeObserver<T>(
        std::move(onNext), [downstream](std::exception_ptr error) { downstream->OnError(error); },
        [downstream] { downstream->OnCompleted(); });
}

// Turns a subject, property or other observable type into its plain handle.
template <class O>
    requires ObservableType<O>
Observable<ValueOf<O>> AsObservable(const O& source) {
    return static_cast<const Observable<ValueOf<O>>&>(source);
}

}  // namespace corvalla::platform::rx

#include "platform/rx/detail/Factories.h"
#include "platform/rx/detail/Operators.h"
#include "platform/rx/detail/TimeOperators.h"
