#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/IObserver.h"

namespace corvalla::platform::rx {

// Default error handler of a subscription without one: the error travels on as an exception to
// whoever raised it (for timers and frame streams, the boundary that reports it).
struct RethrowError {
    [[noreturn]] void operator()(std::exception_ptr error) const { std::rethrow_exception(error); }
};

struct IgnoreCompleted {
    void operator()() const {}
};

// An observer made of callables. OnNext may take the element or nothing.
template <class T, class OnNextFn, class OnErrorFn, class OnCompletedFn>
class LambdaObserver final : public IObserver<T> {
public:
    LambdaObserver(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if constexpr (std::is_invocable_v<OnNextFn&, const T&>) {
            onNext_(value);
        } else {
            onNext_();
        }
    }
    void OnError(std::exception_ptr error) override { onError_(error); }
    void OnCompleted() override { onCompleted_(); }

private:
    OnNextFn onNext_;
    OnErrorFn onError_;
    OnCompletedFn onCompleted_;
};

template <class T, class OnNextFn, class OnErrorFn = RethrowError, class OnCompletedFn = IgnoreCompleted>
ObserverPtr<T> MakeObserver(OnNextFn onNext, OnErrorFn onError = {}, OnCompletedFn onCompleted = {}) {
    static_assert(std::is_invocable_v<OnNextFn&, const T&> || std::is_invocable_v<OnNextFn&>,
                  "onNext must take the element or nothing");
    return std::make_shared<LambdaObserver<T, OnNextFn, OnErrorFn, OnCompletedFn>>(
        std::move(onNext), std::move(onError), std::move(onCompleted));
}

}  // namespace corvalla::platform::rx
