#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Vector.h"

namespace corvalla::platform::skeleton {

// A 2D affine transform: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Scale first, then rotate (degrees, counter-clockwise), then translate.
    static Affine2 FromTransform(float x, float y, float rotationDegrees, float scaleX, float scaleY) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cosR = std::cos(radians);
        const float sinR = std::sin(radians);
        return {cosR * scaleX, -sinR * scaleY, sinR * scaleX, cosR * scaleY, x, y};
    }

    static constexpr Affine2 Scale(float scaleX, float scaleY) { return {scaleX, 0, 0, scaleY, 0, 0}; }

    constexpr core::Vector2 Apply(core::Vector2 p) const {
        return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty};
    }
    constexpr core::Vector2 Translation() const { return {tx, ty}; }

    // (this * o) applies o first, then this.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
};

}  // namespace corvalla::platform::skeleton
