#pragma once

#include <cmath>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/render/RectF.h"

namespace corvalla::platform::ui {

// A placement that scales and offsets each axis on its own (no rotation), the only kind the UI
// needs: p' = offset + scale * p. Composes like a matrix: (outer * inner).Apply(p) =
// outer.Apply(inner.Apply(p)).
struct AxisTransform {
    core::Vector2 scale{1.0f, 1.0f};
    core::Vector2 offset{};

    constexpr bool operator==(const AxisTransform&) const = default;

    constexpr core::Vector2 Apply(core::Vector2 p) const {
        return {offset.x + scale.x * p.x, offset.y + scale.y * p.y};
    }
    // The rectangle's image, normalised so width and height stay positive under a mirroring scale.
    render::RectF Apply(const render::RectF& r) const {
        core::Vector2 a = Apply(core::Vector2{r.x, r.y});
        core::Vector2 b = Apply(core::Vector2{r.x + r.width, r.y + r.height});
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    constexpr AxisTransform operator*(const AxisTransform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
    }
    // Nothing when an axis collapses (a zero scale).
    std::optional<AxisTransform> Inverse() const {
        if (scale.x == 0.0f || scale.y == 0.0f || !std::isfinite(scale.x) || !std::isfinite(scale.y)) {
            return std::nullopt;
        }
        return AxisTransform{{1.0f / scale.x, 1.0f / scale.y}, {-offset.x / scale.x, -offset.y / scale.y}};
    }

    // Scales by s about a fixed point.
    static constexpr AxisTransform ScaleAbout(core::Vector2 point, core::Vector2 s) {
        return {s, {point.x - s.x * point.x, point.y - s.y * point.y}};
    }
};

}  // namespace corvalla::platform::ui
