#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/rx/IDisposable.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SafeObserver.h"

namespace corvalla::platform::rx::detail {

// A source made of a subscribe function: (const ObserverPtr<T>&) -> DisposablePtr (may be null)
// or void. Every subscription gets its own SafeObserver.
template <class T, class SubscribeFn>
class CreateSource final : public IObservable<T> {
public:
    explicit CreateSource(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    DisposablePtr Subscribe(const ObserverPtr<T>& observer) override {
        auto sink = std::make_shared<SafeObserver<T>>(observer);
        // The input handle shares the sink but has its own count: when the last source drops
        // it, nothing can deliver to the sink any more, and the sink lets go of its observer.
        ObserverPtr<T> input(sink.get(), InputDeleter{sink});
        if constexpr (std::is_void_v<std::invoke_result_t<SubscribeFn&, const ObserverPtr<T>&>>) {
            subscribe_(input);
        } else {
            sink->SetUpstream(subscribe_(input));
        }
        return sink;
    }

private:
    struct InputDeleter {
        std::shared_ptr<SafeObserver<T>> sink;
        void operator()(IObserver<T>*) {
            std::shared_ptr<SafeObserver<T>> last = std::move(sink);
            last->Detach();
        }
    };

    SubscribeFn subscribe_;
};

}  // namespace corvalla::platform::rx::detail
