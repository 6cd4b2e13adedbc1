#pragma once

#include <chrono>
#include <string>

namespace corvalla::platform::notifications {

// A notification planned on the device: shown at its fire time, whether the game runs or not.
// The texts are plain (no markup).
struct LocalNotification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    // Handed back to the game when the player opens it.
    std::string intentData;
};

}  // namespace corvalla::platform::notifications
