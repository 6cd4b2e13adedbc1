#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/Observable.h"

namespace corvalla::foundation::reactive {

struct CustomRxExtensions {
    // Each new element at once, then again every interval (the first repeat one interval after it
    // arrived) until the next element; after the source completes the last one keeps repeating.
    template <platform::rx::ObservableType O, class Rep, class Period>
    static platform::rx::Observable<platform::rx::ValueOf<O>> PeriodicallyRepeatLastValue(
        const O& inner, std::chrono::duration<Rep, Period> interval,
        const std::shared_ptr<platform::rx::IScheduler>& scheduler) {
        using T = platform::rx::ValueOf<O>;
        return platform::rx::AsObservable(inner)
            .Select([interval, scheduler](const T& value) {
                return platform::rx::Interval(interval, scheduler)
                    .Select([value](std::int64_t) { return value; })
                    .StartWith(value);
            })
            .Switch();
    }

    // Elements up to and including the first for which the predicate holds, then completes.
    template <platform::rx::ObservableType O, class Predicate>
    static platform::rx::Observable<platform::rx::ValueOf<O>> TakeUntilInclusive(const O& source,
                                                                                 Predicate predicate) {
        using T = platform::rx::ValueOf<O>;
        auto upstream = platform::rx::AsObservable(source);
        return platform::rx::Observable<T>::Create([upstream, predicate](const platform::rx::ObserverPtr<T>& o) {
            return upstream.Subscribe(platform::rx::MakeObserver<T>(
                [o, predicate](const T& value) mutable {
                    o->OnNext(value);
                    if (predicate(value)) {
                        o->OnCompleted();
                    }
                },
                [o](std::exception_ptr error) { o->OnError(error); }, [o] { o->OnCompleted(); }));
        });
    }

    // A running count: 0 for an element the predicate holds for, else the previous count plus 1.
    // The counter is created here and shared by every subscription of the result.
    template <platform::rx::ObservableType O, class Predicate>
    static platform::rx::Observable<int> CountResetWhen(const O& source, Predicate resetPredicate) {
        using T = platform::rx::ValueOf<O>;
        auto count = std::make_shared<int>(0);
        return platform::rx::AsObservable(source).Select([count, resetPredicate](const T& value) mutable {
            *count = resetPredicate(value) ? 0 : *count + 1;
            return *count;
        });
    }

    // The property's changes without the value a subscription would get at once. Decided when
    // called: a property without a value yet is returned as it is.
    template <class T>
    static platform::rx::Observable<T> SkipValueOnSubscribe(const platform::rx::IReadOnlyReactiveProperty<T>& source) {
        auto stream = platform::rx::AsObservable(source);
        return source.HasValue() ? stream.Skip(1) : stream;
    }
};

}  // namespace corvalla::foundation::reactive
