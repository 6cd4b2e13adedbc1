#pragma once

#include <type_traits>

namespace corvalla::foundation::reactive {

// One declared transition of a state machine: From ---> To, or from any state to To.
template <class T>
requires std::is_enum_v<T>
struct StateTransition {
    StateTransition(T from, T to) : From(from), To(to), IsFromAny(false) {}
    explicit StateTransition(T to) : From(T{}), To(to), IsFromAny(true) {}

    bool Matches(T current, T requested) const { return To == requested && (IsFromAny || From == current); }

    T From;
    T To;
    bool IsFromAny;
};

}  // namespace corvalla::foundation::reactive
