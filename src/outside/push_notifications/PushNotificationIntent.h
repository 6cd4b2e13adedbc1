/*
 * Carries the id, channel, texts and data of one notification as an immutable value. The strings
 * are moved in at construction and handed out by reference, so a caller that outlives the intent
 * has to copy them.
 */
#pragma once

#include <string>
#include <utility>

#include "outside/push_notifications/IPushNotificationIntent.h"

namespace corvalla::outside::push_notifications {

class PushNotificationIntent final : public IPushNotificationIntent {
public:
    // The strings are taken by value and then moved, so a caller passing temporaries pays for no
    // copy.
    PushNotificationIntent(std::string id, std::string channel, std::string title, std::string text,
                           std::string intentData)
        : id_(std::move(id)),
          channel_(std::move(channel)),
          title_(std::move(title)),
          text_(std::move(text)),
          intentData_(std::move(intentData)) {}

    const std::string& Id() const override { return id_; }
    const std::string& Channel() const override { return channel_; }
    const std::string& Title() const override { return title_; }
    const std::string& Text() const override { return text_; }
    const std::string& IntentData() const override { return intentData_; }

    // "Notification Id : 3", then one line per field (".Channel: ...", ".Title: ...", ...).
    std::string ToString() const {
        // The two line breaks after the id leave an empty line before the channel: id 3 gives
        // "Notification Id : 3", an empty line, then " .Channel: ".
        return "Notification Id : " + id_ + "\n" + "\n .Channel: " + channel_ + "\n .Title: " + title_ +
               "\n .Body: " + text_ + "\n .IntentData: " + intentData_;
    }

private:
    std::string id_;
    std::string channel_;
    std::string title_;
    std::string text_;
    std::string intentData_;
};

}  // namespace corvalla::outside::push_notifications
