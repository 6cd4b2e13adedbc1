#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// How a key moves on to the next one: Linear blends, Stepped holds the key's value until the next.
enum class Curve : int {
    Linear = 0,
    Stepped = 1,
};

template <typename Value>
struct Keyframe {
    float time = 0.0f;
    Value value{};
    Curve curve = Curve::Linear;
};

namespace keyframe_detail {
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline core::Vector2 Lerp(core::Vector2 a, core::Vector2 b, float t) {
    return core::Vector2::Lerp(a, b, t);
}
inline core::Color Lerp(core::Color a, core::Color b, float t) {
    return core::Color::Lerp(a, b, t);
}
}  // namespace keyframe_detail

// The index of the last key at or before time, or -1 before the first key. Keys are sorted by time.
template <typename Value>
int KeyIndexAt(const std::vector<Keyframe<Value>>& keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe<Value>& k) { return t < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

// The value of a key sequence at a time: nothing before the first key, the last key's value after it,
// a blend between neighbours for linear keys and the earlier key's value for stepped ones.
template <typename Value>
std::optional<Value> SampleKeys(const std::vector<Keyframe<Value>>& keys, float time) {
    const int index = KeyIndexAt(keys, time);
    if (index < 0) {
        return std::nullopt;
    }
    const auto& key = keys[static_cast<size_t>(index)];
    if (static_cast<size_t>(index) + 1 == keys.size() || key.curve == Curve::Stepped) {
        return key.value;
    }
    const auto& next = keys[static_cast<size_t>(index) + 1];
    const float t = (time - key.time) / (next.time - key.time);
    return keyframe_detail::Lerp(key.value, next.value, t);
}

}  // namespace corvalla::platform::skeleton
