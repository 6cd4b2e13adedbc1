#pragma once

#include <string>
#include <string_view>

namespace corvalla::outside::push_notifications {

// The game's texts colour words with markers ("<color=#FFD700>1 hour</color>", "<#FFD700>",
// case-insensitive); a device notification shows plain text, so they are taken out. Other tags
// and lone angle brackets stay as written.
struct PlainNotificationText {
    static std::string Of(std::string_view text);
};

}  // namespace corvalla::outside::push_notifications
