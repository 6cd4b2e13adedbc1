/*
 * Computes easing curves from closed formulas, without keeping state. Evaluate settles both ends
 * itself and passes only progress strictly between 0 and 1 to Shape, which picks the formula.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvalla::platform::tween {

namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOut = kBackOvershoot * 1.525;

double Cube(double x) {
    return x * x * x;
}

double Shape(Ease ease, double t) {
    using std::numbers::pi;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            // The second half is the first one turned about the midpoint: 0.25 gives 0.125 and
            // 0.75 gives 0.875, and both formulas meet at 0.5.
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
        case Ease::InCubic:
            return Cube(t);
        case Ease::OutCubic:
            return 1.0 - Cube(1.0 - t);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * Cube(t) : 1.0 - Cube(-2.0 * t + 2.0) / 2.0;
        case Ease::InBack:
            // Dips below 0 before it rises: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return (kBackOvershoot + 1.0) * Cube(t) - kBackOvershoot * t * t;
        case Ease::OutBack:
            return 1.0 + (kBackOvershoot + 1.0) * Cube(t - 1.0) + kBackOvershoot * (t - 1.0) * (t - 1.0);
        case Ease::InOutBack:
            return t < 0.5
                       ? (std::pow(2.0 * t, 2.0) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0
                       : (std::pow(2.0 * t - 2.0, 2.0) * ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) +
                          2.0) /
                             2.0;
    }
    // Reached by values that match no case, which therefore behave as linear.
    return t;
}

}  // namespace

// The range test relies on the enumerators being contiguous; one added after InOutBack needs a new
// upper bound here.
bool EaseExtensions::IsDefined(Ease ease) {
    const int value = static_cast<int>(ease);
    return value >= static_cast<int>(Ease::Linear) && value <= static_cast<int>(Ease::InOutBack);
}

double EaseExtensions::Evaluate(Ease ease, double t) {
    if (!(t > 0.0))
        return 0.0;  // also catches NaN
    if (t >= 1.0)
        return 1.0;
    return Shape(ease, t);
}

}  // namespace corvalla::platform::tween
