/*
 * Builds new streams by wrapping a subscribe function: the source is left alone until someone
 * subscribes to the result, and the operator then subscribes with an observer that filters, maps
 * or counts before calling the downstream observer o. Counters, last elements and flags are
 * created inside the subscribe function, so subscribers do not share them. Ending a stream from
 * here relies on the observer that Create passes in, which ignores later events and disposes the
 * returned resource. SelectMany and Switch manage their inner subscriptions themselves, while
 * Merge, Concat and CombineLatest hand over to free functions.
 */
#pragma once

// Part of Observable.h: the element and combining operators.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Equality.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/SingleAssignmentDisposable.h"

namespace corvalla::platform::rx {

// The predicate is copied again for each subscription, so a callable that counts its calls in a
// member starts afresh for every subscriber.
template <class T>
template <class F>
Observable<T> Observable<T>::Where(F predicate) const {
    // A copy is captured instead of this, so the result does not depend on the lifetime of the
    // object it was built from.
    Observable source = *this;
    return Create([source, predicate](const ObserverPtr<T>& o) {
        return source.Subscribe(RelayTo<T>(o, [o, predicate](const T& value) mutable {
            if (predicate(value)) {
                o->OnNext(value);
            }
        }));
    });
}

// The element type is the decayed result of the selector: one returning const std::string& gives a
// stream of std::string values, not of references.
template <class T>
template <class F>
Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> Observable<T>::Select(F selector) const {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Observable source = *this;
    return Observable<R>::Create([source, selector](const ObserverPtr<R>& o) {
        return source.Subscribe(
            RelayTo<T>(o, [o, selector](const T& value) mutable { o->OnNext(selector(value)); }));
    });
}

// Maps through Select, so one Unit arrives per source element and only the value is lost.
template <class T>
Observable<Unit> Observable<T>::AsUnit() const {
    return Select([](const T&) { return Unit{}; });
}

// The action runs before the element is passed on. If it throws, that element does not reach the
// subscriber.
template <class T>
template <class F>
Observable<T> Observable<T>::Do(F action) const {
    Observable source = *this;
    return Create([source, action](const ObserverPtr<T>& o) {
        return source.Subscribe(RelayTo<T>(o, [o, action](const T& value) mutable {
            action(value);
            o->OnNext(value);
        }));
    });
}

// Emits the running result after each element but not the seed itself: seed 0 with addition turns
// 1, 2, 3 into 1, 3, 6.
template <class T>
template <class A, class F>
Observable<A> Observable<T>::Scan(A seed, F accumulator) const {
    Observable source = *this;
    return Observable<A>::Create([source, seed, accumulator](const ObserverPtr<A>& o) {
        auto acc = std::make_shared<A>(seed);
        return source.Subscribe(RelayTo<T>(o, [o, acc, accumulator](const T& value) mutable {
            *acc = accumulator(*acc, value);
            // Passes on a copy, because a re-entrant emission during OnNext would overwrite *acc
            // while the subscriber still reads it.
            A emitted = *acc;
            o->OnNext(emitted);
        }));
    });
}

// Turns 1, 2, 3 into (1, 2) and (2, 3). The first element is only stored, so a source with a
// single element yields no pair.
template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    Observable source = *this;
    return Observable<Pair<T>>::Create([source](const ObserverPtr<Pair<T>>& o) {
        auto previous = std::make_shared<std::optional<T>>();
        return source.Subscribe(RelayTo<T>(o, [o, previous](const T& value) {
            if (!previous->has_value()) {
                *previous = value;
                return;
            }
            // Remember the new element before passing the pair on, for re-entrant emissions.
            Pair<T> pair{**previous, value};
            *previous = value;
            o->OnNext(pair);
        }));
    });
}

// Compares with the last element passed on, not with all earlier ones: 1, 1, 2, 1 becomes 1, 2, 1.
template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    Observable source = *this;
    return Create([source](const ObserverPtr<T>& o) {
        auto last = std::make_shared<std::optional<T>>();
        return source.Subscribe(RelayTo<T>(o, [o, last](const T& value) {
            // The empty optional lets the first element through whatever its value, so no value of
            // T has to be reserved to mean "none yet".
            if (last->has_value() && ValueEquals(**last, value)) {
                return;
            }
            *last = value;
            o->OnNext(value);
        }));
    });
}

template <class T>
template <class... Values>
Observable<T> Observable<T>::StartWith(Values&&... values) const {
    Observable source = *this;
    // The values are converted to T once, when the operator is applied. Each subscription then
    // replays this same list.
    std::vector<T> first{T(std::forward<Values>(values))...};
    return Create([source, first](const ObserverPtr<T>& o) {
        // Runs before the source is subscribed, so the prefix also comes ahead of elements the
        // source emits during Subscribe.
        for (const T& value : first) {
            o->OnNext(value);
        }
        return source.Subscribe(o);
    });
}

template <class T>
Observable<T> Observable<T>::Skip(std::size_t count) const {
    Observable source = *this;
    return Create([source, count](const ObserverPtr<T>& o) {
        // Counts down per subscription. With count 2 and elements a, b, c it goes 2, 1, 0 and c is
        // the first to pass.
        auto remaining = std::make_shared<std::size_t>(count);
        return source.Subscribe(RelayTo<T>(o, [o, remaining](const T& value) {
            if (*remaining > 0) {
                --*remaining;
                return;
            }
            o->OnNext(value);
        }));
    });
}

// Drops only the leading run of matches: with "less than 3", the elements 1, 2, 5, 1 become 5, 1.
template <class T>
template <class F>
Observable<T> Observable<T>::SkipWhile(F predicate) const {
    Observable source = *this;
    return Create([source, predicate](const ObserverPtr<T>& o) {
        auto skipping = std::make_shared<bool>(true);
        return source.Subscribe(RelayTo<T>(o, [o, skipping, predicate](const T& value) mutable {
            // Once skipping is false the short circuit keeps the predicate from being called
            // again.
            if (*skipping && predicate(value)) {
                return;
            }
            *skipping = false;
            o->OnNext(value);
        }));
    });
}

template <class T>
Observable<T> Observable<T>::Take(std::size_t count) const {
    // Completes without subscribing to the source. The code below could not handle zero, since it
    // completes only after an element has been passed on.
    if (count == 0) {
        return Empty<T>();
    }
    Observable source = *this;
    return Create([source, count](const ObserverPtr<T>& o) {
        auto remaining = std::make_shared<std::size_t>(count);
        return source.Subscribe(RelayTo<T>(o, [o, remaining](const T& value) {
            // Catches elements that the source emits while the last one is still being delivered,
            // before OnCompleted has stopped o. It also keeps the unsigned counter from wrapping
            // below zero.
            if (*remaining == 0) {
                return;
            }
            // Count before passing on: the subscriber may make the source emit again.
            const bool last = --*remaining == 0;
            o->OnNext(value);
            if (last) {
                o->OnCompleted();
            }
        }));
    });
}

// The first element that fails the predicate ends the stream and is not delivered itself.
template <class T>
template <class F>
Observable<T> Observable<T>::TakeWhile(F predicate) const {
    Observable source = *this;
    return Create([source, predicate](const ObserverPtr<T>& o) {
        return source.Subscribe(RelayTo<T>(o, [o, predicate](const T& value) mutable {
            if (predicate(value)) {
                o->OnNext(value);
            } else {
                o->OnCompleted();
            }
        }));
    });
}

// Mirrors the source until the other stream emits its first element, whose value is ignored. An
// error of the other stream is passed on, but its completion alone changes nothing and the source
// keeps running.
template <class T>
template <class O>
    requires ObservableType<O>
Observable<T> Observable<T>::TakeUntil(const O& other) const {
    Observable source = *this;
    auto trigger = rx::AsObservable(other);
    using V = ValueOf<O>;
    return Create([source, trigger](const ObserverPtr<T>& o) {
        auto group = std::make_shared<CompositeDisposable>();
        // The trigger is subscribed first, so one that fires during its own Subscribe ends the
        // result before the source can deliver anything.
        group->Add(trigger.Subscribe(MakeObserver<V>([o](const V&) { o->OnCompleted(); },
                                                     [o](std::exception_ptr error) { o->OnError(error); },
                                                     [] {})));
        group->Add(source.Subscribe(o));
        return group;
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    return First([](const T&) { return true; });
}

// Delivers the first match and completes. MakeObserver is used because completion has its own
// meaning here: a source that ends without a match produces an InvalidOperationError instead of an
// empty stream.
template <class T>
template <class F>
Observable<T> Observable<T>::First(F predicate) const {
    Observable source = *this;
    return Create([source, predicate](const ObserverPtr<T>& o) {
        auto done = std::make_shared<bool>(false);
        return source.Subscribe(MakeObserver<T>(
            [o, done, predicate](const T& value) mutable {
                // The flag is set before OnNext, so a match emitted re-entrantly during delivery
                // is not taken for a second first element.
                if (*done || !predicate(value)) {
                    return;
                }
                *done = true;
                o->OnNext(value);
                o->OnCompleted();
            },
            [o](std::exception_ptr error) { o->OnError(error); },
            [o] { o->OnError(std::make_exception_ptr(core::InvalidOperationError("Sequence contains no elements"))); }));
    });
}

template <class T>
template <class... Others>
Observable<T> Observable<T>::Merge(const Others&... others) const {
    // The rx:: qualifier is needed: inside the class the plain name would find this member instead
    // of the free function. This stream comes first in the list.
    return rx::Merge(std::vector<Observable<T>>{*this, Observable<T>(rx::AsObservable(others))...});
}

template <class T>
template <class... Others>
Observable<T> Observable<T>::Concat(const Others&... others) const {
    return rx::Concat(std::vector<Observable<T>>{*this, Observable<T>(rx::AsObservable(others))...});
}

template <class T>
template <class O, class F>
    requires ObservableType<O>
auto Observable<T>::CombineLatest(const O& other, F selector) const {
    return detail::CombineLatestOf(std::move(selector), *this, rx::AsObservable(other));
}

template <class T>
template <class O1, class O2, class F>
    requires ObservableType<O1> && ObservableType<O2>
auto Observable<T>::CombineLatest(const O1& first, const O2& second, F selector) const {
    return detail::CombineLatestOf(std::move(selector), *this, rx::AsObservable(first), rx::AsObservable(second));
}

// Subscribes to one inner stream per outer element and interleaves their output as it arrives. An
// error of the outer or an inner stream ends the result, while completion waits for all of them.
template <class T>
template <class F>
auto Observable<T>::SelectMany(F selector) const {
    using U = ValueOf<std::invoke_result_t<F&, const T&>>;
    Observable source = *this;
    return Observable<U>::Create([source, selector](const ObserverPtr<U>& o) -> DisposablePtr {
        struct State {
            CompositeDisposable group;
            // Starting at 1 keeps the result open while no inner stream runs. With two inner
            // streams it reaches 3, and the third completion brings it to 0 and completes the
            // result.
            std::size_t active = 1;  // the outer stream counts as one
        };
        auto state = std::make_shared<State>();
        // Observers hold the state weakly because the state owns their subscriptions; strong
        // references would form a cycle. The returned disposable is the lasting owner.
        std::weak_ptr<State> weak = state;
        auto complete = [o, weak] {
            auto s = weak.lock();
            if (s && --s->active == 0) {
                o->OnCompleted();
            }
        };
        state->group.Add(source.Subscribe(MakeObserver<T>(
            [o, weak, selector, complete](const T& value) mutable {
                auto s = weak.lock();
                if (!s) {
                    return;
                }
                // The selector runs before the count goes up, so a throw here leaves the count
                // unchanged. The count must rise before Subscribe, since the inner stream may
                // complete during that call.
                Observable<U> inner = selector(value);
                ++s->active;
                auto slot = std::make_shared<SingleAssignmentDisposable>();
                // The slot joins the group before the inner subscription exists, so disposing the
                // group during Subscribe already covers it.
                s->group.Add(slot);
                slot->Set(inner.Subscribe(MakeObserver<U>(
                    [o](const U& x) { o->OnNext(x); }, [o](std::exception_ptr error) { o->OnError(error); },
                    [weak, slot, complete]() mutable {
                        if (auto s2 = weak.lock()) {
                            // Finished inner streams leave the group, otherwise it would grow with
                            // each outer element.
                            s2->group.Remove(slot);
                        }
                        complete();
                    })));
            },
            [o](std::exception_ptr error) { o->OnError(error); }, complete)));
        return Disposable::Create([state] { state->group.Dispose(); });
    });
}

// Follows only the newest inner stream. The result completes when the outer stream has completed
// and the newest inner stream has too, in either order.
template <class T>
auto Observable<T>::Switch() const
    requires ObservableType<T>
{
    using U = ValueOf<T>;
    Observable source = *this;
    return Observable<U>::Create([source](const ObserverPtr<U>& o) -> DisposablePtr {
        struct State {
            SerialDisposable inner;
            // Number of the newest inner stream; callbacks compare their own number with it.
            std::uint64_t latest = 0;
            bool innerActive = false;
            bool outerDone = false;
        };
        auto state = std::make_shared<State>();
        std::weak_ptr<State> weak = state;
        auto outer = source.Subscribe(MakeObserver<T>(
            [o, weak](const T& next) {
                auto s = weak.lock();
                if (!s) {
                    return;
                }
                // The number and innerActive are set before Subscribe, because the inner stream
                // may emit or complete during that call.
                const std::uint64_t id = ++s->latest;
                s->innerActive = true;
                auto slot = std::make_shared<SingleAssignmentDisposable>();
                // Takes the place of the previous inner subscription before the new one starts.
                s->inner.Set(slot);
                slot->Set(rx::AsObservable(next).Subscribe(MakeObserver<U>(
                    [o, weak, id](const U& value) {
                        auto s2 = weak.lock();
                        // Drops elements of a replaced stream: once the second stream has raised
                        // latest to 2, an element carrying id 1 no longer passes.
                        if (s2 && s2->latest == id) {
                            o->OnNext(value);
                        }
                    },
                    [o](std::exception_ptr error) { o->OnError(error); },
                    [o, weak, id] {
                        auto s2 = weak.lock();
                        if (s2 && s2->latest == id) {
                            s2->innerActive = false;
                            // While the outer stream is open, a finished inner stream only clears
                            // innerActive, as another may still follow.
                            if (s2->outerDone) {
                                o->OnCompleted();
                            }
                        }
                    })));
            },
            [o](std::exception_ptr error) { o->OnError(error); },
            [o, weak] {
                auto s = weak.lock();
                if (!s) {
                    return;
                }
                s->outerDone = true;
                // With an inner stream still running, completion is left to that stream's own
                // handler, which finds outerDone set.
                if (!s->innerActive) {
                    o->OnCompleted();
                }
            }));
        return Disposable::Create([state, outer] {
            // The outer stream goes first, so it cannot start another inner stream after the
            // current one was disposed.
            outer->Dispose();
            state->inner.Dispose();
        });
    });
}

}  // namespace corvalla::platform::rx
