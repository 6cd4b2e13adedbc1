#pragma once

namespace corvalla::presentation::tutorials::arrow {

// What the tutorial's input blocker lets through.
enum class InputBlockerState : int {
    // Nothing is blocked.
    Off = 0,
    // The whole screen is blocked (no arrow shows).
    Full = 1,
    // Everything but the shown arrow's input hole is blocked.
    AroundArrow = 2,
};

}  // namespace corvalla::presentation::tutorials::arrow
