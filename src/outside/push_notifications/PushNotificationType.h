#pragma once

#include <string_view>

namespace corvalla::outside::push_notifications {

// The kinds of reminder notification; at most one of each is planned. Stored as its integer.
enum class PushNotificationType : int {
    Test = -1,
    Day1 = 100,
    IdleCash = 200,  // has no scheduler
    MaxIdleCash = 201,
};

namespace PushNotificationTypeExtensions {

constexpr bool IsDefined(int value) {
    return value == static_cast<int>(PushNotificationType::Test) ||
           value == static_cast<int>(PushNotificationType::Day1) ||
           value == static_cast<int>(PushNotificationType::IdleCash) ||
           value == static_cast<int>(PushNotificationType::MaxIdleCash);
}

constexpr std::string_view Name(PushNotificationType type) {
    switch (type) {
        case PushNotificationType::Test:
            return "Test";
        case PushNotificationType::Day1:
            return "Day1";
        case PushNotificationType::IdleCash:
            return "IdleCash";
        case PushNotificationType::MaxIdleCash:
            return "MaxIdleCash";
    }
    return "Unknown";
}

}  // namespace PushNotificationTypeExtensions

}  // namespace corvalla::outside::push_notifications
