#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/Observable.h"

namespace corvalla::presentation::panels {

// The read side of a ReactiveStack: what was pushed, what was popped, and what is held
// (iteration runs from the top down).
template <class T>
class IReadOnlyReactiveStack {
public:
    virtual ~IReadOnlyReactiveStack() = default;
    virtual platform::rx::Observable<T> ObserveAdd() const = 0;
    virtual platform::rx::Observable<T> ObserveRemove() const = 0;
    virtual std::size_t Count() const = 0;
    // Bottom first.
    virtual const std::vector<T>& Items() const = 0;

    auto begin() const { return Items().rbegin(); }
    auto end() const { return Items().rend(); }
};

}  // namespace corvalla::presentation::panels
