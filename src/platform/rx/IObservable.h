#pragma once

#include "platform/rx/IDisposable.h"
#include "platform/rx/IObserver.h"

namespace corvalla::platform::rx {

// The source behind an Observable handle. Code subscribes through Observable<T>, which adds the
// operators; implement this only for a new kind of source.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    // Returns the subscription; disposing it stops the delivery to the observer.
    virtual DisposablePtr Subscribe(const ObserverPtr<T>& observer) = 0;
};

}  // namespace corvalla::platform::rx
