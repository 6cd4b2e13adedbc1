#pragma once

#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/Subject.h"

namespace corvalla::world {

// Disposables that end a model's own streams with its disposer bag without reaching into the
// model: a bag may outlive the model (or end after its members are gone), so each handle holds
// its stream weakly and does nothing once the stream is gone.
struct DisposeHandles {
    // Completes the subject's subscribers.
    template <class T>
    static platform::rx::DisposablePtr CompleteOnDispose(const platform::rx::Subject<T>& subject) {
        return platform::rx::Disposable::Create(
            [observer = subject.AsObserver()] { observer->OnCompleted(); });
    }

    // Disposes a shared disposable (a reactive dictionary, a collection) if it still exists.
    template <class T>
    static platform::rx::DisposablePtr DisposeWeakly(const std::shared_ptr<T>& disposable) {
        std::weak_ptr<T> weak = disposable;
        return platform::rx::Disposable::Create([weak] {
            if (auto alive = weak.lock()) {
                alive->Dispose();
            }
        });
    }
};

}  // namespace corvalla::world
