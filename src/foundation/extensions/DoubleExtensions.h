#pragma once

#include <algorithm>

namespace corvalla::foundation::extensions {

struct DoubleExtensions {
    static constexpr double AsPercentage(double value) { return value * 100.0; }

    // max(min, min(max, value)): when min exceeds max the result is min.
    static constexpr double Clamp(double value, double min, double max) {
        return std::max(min, std::min(max, value));
    }
};

}  // namespace corvalla::foundation::extensions
