#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace corvalla::platform::rx {

// The equality reactive properties and DistinctUntilChanged use to decide whether a value
// changed: operator==, except that NaN equals NaN for floating-point values. A type without
// operator== never compares equal, so every assignment notifies.
template <class T>
bool ValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::equality_comparable<T>) {
        return static_cast<bool>(a == b);
    } else {
        return false;
    }
}

}  // namespace corvalla::platform::rx
