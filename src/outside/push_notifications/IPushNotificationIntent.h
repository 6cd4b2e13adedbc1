#pragma once

#include <string>

namespace corvalla::outside::push_notifications {

// A notification as the device reports it back.
class IPushNotificationIntent {
public:
    virtual ~IPushNotificationIntent() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Channel() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Text() const = 0;
    virtual const std::string& IntentData() const = 0;
};

}  // namespace corvalla::outside::push_notifications
