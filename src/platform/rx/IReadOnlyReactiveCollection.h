#pragma once

#include <cstddef>
#include <vector>

#include "platform/rx/CollectionEvents.h"
#include "platform/rx/Observable.h"

namespace corvalla::platform::rx {

// The read side of a ReactiveCollection: its items and change streams. The count stream does not
// give the current count on subscription unless asked to.
template <class T>
class IReadOnlyReactiveCollection {
public:
    virtual ~IReadOnlyReactiveCollection() = default;

    virtual const std::vector<T>& Items() const = 0;
    std::size_t Count() const { return Items().size(); }
    // Throws ArgumentOutOfRangeError("index") outside 0..Count()-1.
    virtual const T& At(std::size_t index) const = 0;
    const T& operator[](std::size_t index) const { return At(index); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    virtual Observable<CollectionAddEvent<T>> ObserveAdd() const = 0;
    virtual Observable<CollectionRemoveEvent<T>> ObserveRemove() const = 0;
    virtual Observable<CollectionMoveEvent<T>> ObserveMove() const = 0;
    virtual Observable<CollectionReplaceEvent<T>> ObserveReplace() const = 0;
    virtual Observable<Unit> ObserveReset() const = 0;
    virtual Observable<std::size_t> ObserveCountChanged(bool notifyCurrentCount = false) const = 0;
};

}  // namespace corvalla::platform::rx
