#pragma once

#include <string_view>

namespace corvalla::platform::engine {

// Where a touch stands in the current frame.
enum class TouchPhase : int {
    Began = 0,       // the finger went down this frame
    Moved = 1,       // the finger moved this frame
    Stationary = 2,  // down, and did not move this frame
    Ended = 3,       // the finger lifted this frame; the touch is gone next frame
    Canceled = 4,    // the system took the touch away (focus lost); gone next frame
};

namespace TouchPhaseExtensions {

constexpr bool IsFinished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

constexpr std::string_view Name(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace TouchPhaseExtensions

}  // namespace corvalla::platform::engine
