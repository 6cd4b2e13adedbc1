#pragma once

#include <memory>
#include <utility>

#include "platform/rx/Observable.h"

namespace corvalla::platform::rx {

// The read side of a reactive value. As an Observable it gives each new subscriber the current
// value at once (when it has one), then every change.
template <class T>
class IReadOnlyReactiveProperty : public Observable<T> {
public:
    virtual ~IReadOnlyReactiveProperty() = default;

    // The current value; throws InvalidOperationError when there is none yet (HasValue false).
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;

protected:
    explicit IReadOnlyReactiveProperty(std::shared_ptr<IObservable<T>> source) : Observable<T>(std::move(source)) {}
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = delete;
    IReadOnlyReactiveProperty(IReadOnlyReactiveProperty&&) noexcept = default;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = delete;
    IReadOnlyReactiveProperty& operator=(IReadOnlyReactiveProperty&&) = delete;
};

}  // namespace corvalla::platform::rx
