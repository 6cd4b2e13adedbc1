#pragma once

namespace corvalla::platform::tween {

// Easing curves: each maps the linear progress 0..1 of a tween to its shaped progress.
enum class Ease : int {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InBack = 10,
    OutBack = 11,
    InOutBack = 12,
};

namespace EaseExtensions {

bool IsDefined(Ease ease);

// Shaped progress for the linear progress t, which is clamped to 0..1. Every curve gives exactly 0
// at 0 and exactly 1 at 1; the back curves overshoot in between. An undefined value is linear.
double Evaluate(Ease ease, double t);

}  // namespace EaseExtensions

}  // namespace corvalla::platform::tween
