#pragma once

#include <cstddef>

namespace corvalla::platform::rx {

// The change events of a ReactiveCollection; indices are those at the time of the change.
template <class T>
struct CollectionAddEvent {
    std::size_t Index;
    T Value;
    bool operator==(const CollectionAddEvent&) const = default;
};

template <class T>
struct CollectionRemoveEvent {
    std::size_t Index;
    T Value;
    bool operator==(const CollectionRemoveEvent&) const = default;
};

template <class T>
struct CollectionMoveEvent {
    std::size_t OldIndex;
    std::size_t NewIndex;
    T Value;
    bool operator==(const CollectionMoveEvent&) const = default;
};

template <class T>
struct CollectionReplaceEvent {
    std::size_t Index;
    T OldValue;
    T NewValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};

}  // namespace corvalla::platform::rx
