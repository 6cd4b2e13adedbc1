/*
 * Keeps a sorted list of keys that is never empty, which lets Evaluate read the first and last key
 * unchecked.
 */
#include "platform/render/ValueCurve.h"

#include <algorithm>
#include <cmath>

namespace corvalla::platform::render {

ValueCurve::ValueCurve(std::initializer_list<std::pair<float, float>> keys) : keys_(keys) {
    if (keys_.empty()) {
        keys_.push_back({0.0f, 1.0f});
    }
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

float ValueCurve::Evaluate(float time) const {
    // NaN is caught here because it would fail both range comparisons.
    if (std::isnan(time) || time <= keys_.front().first) {
        return keys_.front().second;
    }
    if (time >= keys_.back().first) {
        return keys_.back().second;
    }
    // The range checks above guarantee a key on both sides. Keys (0, 0) and (1, 10) at time 0.25
    // give 2.5; where two inner keys share a time, the curve jumps to the later one's value.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const std::pair<float, float>& key) { return t < key.first; });
    auto previous = next - 1;
    float span = next->first - previous->first;
    float t = span > 0.0f ? (time - previous->first) / span : 1.0f;
    return previous->second + (next->second - previous->second) * t;
}

}  // namespace corvalla::platform::render
