#pragma once

#include <string>
#include <utility>

#include "outside/push_notifications/PushNotificationType.h"

namespace corvalla::outside::push_notifications {

// The title and text of one kind of notification, as the configuration gives them.
class NotificationContent {
public:
    NotificationContent(PushNotificationType type, std::string title, std::string text)
        : type_(type), title_(std::move(title)), text_(std::move(text)) {}

    PushNotificationType Type() const { return type_; }
    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }

private:
    PushNotificationType type_;
    std::string title_;
    std::string text_;
};

}  // namespace corvalla::outside::push_notifications
