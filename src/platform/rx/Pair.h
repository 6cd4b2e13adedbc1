#pragma once

namespace corvalla::platform::rx {

// Two neighbouring elements of a stream, as made by Pairwise.
template <class T>
struct Pair {
    T Previous;
    T Current;

    bool operator==(const Pair&) const = default;
};

}  // namespace corvalla::platform::rx
