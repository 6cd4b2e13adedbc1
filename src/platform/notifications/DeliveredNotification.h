#pragma once

#include <string>

namespace corvalla::platform::notifications {

// A notification as the device reports it back: delivered while the game ran, or opened by the
// player to start the game.
struct DeliveredNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string intentData;
};

}  // namespace corvalla::platform::notifications
