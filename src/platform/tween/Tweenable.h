/*
 * Gives tweens one way to blend and measure values, chosen at compile time by type; the runner's
 * templates accept a type once its traits satisfy the concept.
 */
#pragma once

#include <cmath>
#include <concepts>

#include "platform/core/Vector.h"

namespace corvalla::platform::tween {

// How a value type is interpolated and measured. Specialise it to tween a new type; the
// interpolation is not clamped, so overshooting eases can go past the end value.
template <typename T>
struct TweenableTraits;

// Without a specialisation the traits are only declared, so the concept is false and the call
// itself is rejected.
template <typename T>
concept Tweenable = requires(const T& a, const T& b, double t) {
    { TweenableTraits<T>::Interpolate(a, b, t) } -> std::convertible_to<T>;
    { TweenableTraits<T>::Distance(a, b) } -> std::convertible_to<double>;
};

template <>
struct TweenableTraits<float> {
    // From 10 to 20, a t of 1.1 gives about 21.
    static float Interpolate(float a, float b, double t) { return a + (b - a) * static_cast<float>(t); }
    // Widened before subtracting, so two huge floats of opposite sign don't overflow to infinity.
    static double Distance(float a, float b) { return std::abs(static_cast<double>(b) - a); }
};

template <>
struct TweenableTraits<core::Vector2> {
    static core::Vector2 Interpolate(core::Vector2 a, core::Vector2 b, double t) {
        return core::Vector2::Lerp(a, b, static_cast<float>(t));
    }
    static double Distance(core::Vector2 a, core::Vector2 b) { return core::Vector2::Distance(a, b); }
};

template <>
struct TweenableTraits<core::Vector3> {
    static core::Vector3 Interpolate(core::Vector3 a, core::Vector3 b, double t) {
        return core::Vector3::Lerp(a, b, static_cast<float>(t));
    }
    static double Distance(core::Vector3 a, core::Vector3 b) { return core::Vector3::Distance(a, b); }
};

template <>
struct TweenableTraits<core::Color> {
    static core::Color Interpolate(core::Color a, core::Color b, double t) {
        return core::Color::Lerp(a, b, static_cast<float>(t));
    }
    static double Distance(core::Color a, core::Color b) {
        // Alpha counts like the other channels: (0, 0, 0, 1) to (1, 1, 1, 1) is about 1.73, so at
        // speed 1 that change takes 1.73 seconds.
        const double dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }
};

}  // namespace corvalla::platform::tween
