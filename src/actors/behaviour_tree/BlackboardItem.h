#pragma once

#include <concepts>
#include <utility>

namespace corvalla::actors::behaviour_tree {

// A handle that can be empty: a pointer or smart pointer to a service or scene object.
template <typename T>
concept NullableHandle = std::default_initializable<T> && std::copyable<T> && requires(const T& handle) {
    { handle == nullptr } -> std::convertible_to<bool>;
};

// One value that a leaf hands to a later leaf of the same actor's tree (the waypoint to walk
// to, the spot the actor claimed). Empty when made; empty reads give a null handle.
template <NullableHandle T>
class BlackboardItem {
public:
    // Replaces the held value.
    void Store(T item) { item_ = std::move(item); }

    // The held value, kept.
    T View() const { return item_; }

    // The held value; the item is empty afterwards.
    T Consume() { return std::exchange(item_, T{}); }

private:
    T item_{};
};

}  // namespace corvalla::actors::behaviour_tree
