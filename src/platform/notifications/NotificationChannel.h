#pragma once

#include <string>

namespace corvalla::platform::notifications {

// How strongly the device announces a channel's notifications.
enum class NotificationImportance : int {
    Low = 0,
    Default = 1,
    High = 2,
};

// A named stream of the game's notifications, registered before anything is sent on it.
struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

}  // namespace corvalla::platform::notifications
