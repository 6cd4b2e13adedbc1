/*
 * Builds, applies, combines and inverts transforms that rotate and scale in the xy plane and treat
 * z separately as a scale and an offset. Matrix entries are computed in double and narrowed to
 * float in Apply.
 */
#include "platform/engine/Transform2D.h"

#include <cmath>
#include <numbers>

namespace corvalla::platform::engine {

// Scale acts before rotation: 90 degrees with scale (2, 1) and no offset takes (1, 0) to (0, 2).
Transform2D Transform2D::FromPlacement(core::Vector3 position, float rotationDegrees, core::Vector3 scale) {
    double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    Transform2D t;
    t.a = cosine * scale.x;
    t.b = sine * scale.x;
    t.c = -sine * scale.y;
    t.d = cosine * scale.y;
    t.tx = position.x;
    t.ty = position.y;
    t.sz = scale.z;
    t.tz = position.z;
    return t;
}

core::Vector3 Transform2D::Apply(core::Vector3 p) const {
    return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty),
            static_cast<float>(sz * p.z + tz)};
}

// The product applies o first, then this transform, so a parent stands on the left.
Transform2D Transform2D::operator*(const Transform2D& o) const {
    Transform2D t;
    t.a = a * o.a + c * o.b;
    t.b = b * o.a + d * o.b;
    t.c = a * o.c + c * o.d;
    t.d = b * o.c + d * o.d;
    t.tx = a * o.tx + c * o.ty + tx;
    t.ty = b * o.tx + d * o.ty + ty;
    t.sz = sz * o.sz;
    t.tz = sz * o.tz + tz;
    return t;
}

std::optional<Transform2D> Transform2D::Inverse() const {
    constexpr double kEpsilon = 1e-12;
    double determinant = a * d - b * c;
    if (std::fabs(determinant) < kEpsilon || std::fabs(sz) < kEpsilon) {
        return std::nullopt;
    }
    Transform2D t;
    t.a = d / determinant;
    t.b = -b / determinant;
    t.c = -c / determinant;
    t.d = a / determinant;
    // Uses the inverted a to d, which must be set first.
    t.tx = -(t.a * tx + t.c * ty);
    t.ty = -(t.b * tx + t.d * ty);
    t.sz = 1.0 / sz;
    t.tz = -tz / sz;
    return t;
}

float NormalizeDegrees(float degrees) {
    float folded = std::fmod(degrees, 360.0f);
    if (folded < 0.0f) {
        folded += 360.0f;
    }
    // A tiny negative angle such as -1e-9 rounds to exactly 360 after the addition, so it becomes
    // 0.
    return folded >= 360.0f ? 0.0f : folded;
}

}  // namespace corvalla::platform::engine
