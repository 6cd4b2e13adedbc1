/*
 * Keeps the planned notifications in a map by type and mirrors that map to a preference as JSON
 * text. The constructor fills the map from the stored text, checking each entry on its own, and
 * from then on lookups use the map alone. Changes go to the map first and are then written out as
 * a whole, so the stored text follows the map after each change. The map key equals the type
 * inside its entry, both when reading and when registering.
 */
#include "outside/push_notifications/PushNotificationPersistence.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <variant>

#include "foundation/logging/LoggerExtensions.h"
#include "outside/push_notifications/DummyPushNotificationConnection.h"
#include "platform/core/BoundedInput.h"
#include "platform/core/TextExcerpt.h"

namespace corvalla::outside::push_notifications {

namespace {

using foundation::logging::LoggerExtensions;
using platform::core::TextExcerpt;

constexpr const char* kCacheName = "The push notification schedule cache";

// A device id (a whole number) or the do-nothing connection's id.
bool IsNotificationId(const std::string& id) {
    // This id is compared as text before the number check, so it is accepted whether or not it is
    // numeric.
    if (id == DummyPushNotificationConnection::KEditorNotificationId) {
        return true;
    }
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [last, error] = std::from_chars(id.data(), end, value);
    // The whole text must be consumed and fit an int: "3" passes, while "3a" stops before the end,
    // "99999999999" overflows and "+3" fails because from_chars takes no plus sign.
    return !id.empty() && error == std::errc() && last == end;
}

// The entry, or the reason it cannot be read.
std::variant<PushNotificationPersistence::SerializablePushNotification, std::string> ReadEntry(
    const nlohmann::json& entry) {
    if (!entry.is_object()) {
        return std::string("is not an object");
    }
    const auto id = entry.find("NotificationId");
    if (id == entry.end() || !id->is_string() || !IsNotificationId(id->get<std::string>())) {
        return std::string("has no notification id that the device gave");
    }
    const auto type = entry.find("NotificationType");
    // The range is checked on the 64-bit value before it is narrowed to int. Without it
    // 4294967396, which is 2^32 + 100, could narrow to 100 and pass as Day1.
    if (type == entry.end() || !type->is_number_integer() || type->get<std::int64_t>() < -1 ||
        type->get<std::int64_t>() > 1000 ||
        !PushNotificationTypeExtensions::IsDefined(static_cast<int>(type->get<std::int64_t>()))) {
        // A missing field has no value to quote, and its end iterator must not be dereferenced, so
        // the excerpt is added only when the field exists.
        return "has an unknown notification type" +
               (type == entry.end() ? std::string() : " " + TextExcerpt::Of(type->dump()));
    }
    const auto fireTime = entry.find("FireTime");
    std::optional<platform::time::DateTimeOffset> parsed;
    if (fireTime != entry.end() && fireTime->is_string()) {
        parsed = platform::time::DateTimeOffset::TryParse(fireTime->get<std::string>());
    }
    // A missing field, a value that is not a string and text that does not parse all leave parsed
    // empty and end here.
    if (!parsed) {
        return "has no fire time with its UTC offset" +
               (fireTime == entry.end() ? std::string() : " (" + TextExcerpt::Of(fireTime->dump()) + ")");
    }
    // The cast yields a declared enumerator, since IsDefined has accepted the value above.
    return PushNotificationPersistence::SerializablePushNotification{
        id->get<std::string>(), static_cast<PushNotificationType>(type->get<std::int64_t>()), *parsed};
}

}  // namespace

PushNotificationPersistence::PushNotificationPersistence(
    std::shared_ptr<shell::services::preferences::IPreferences> preferences,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : preferences_(std::move(preferences)), logger_(std::move(logger)) {
    // Read uses both the preferences and the logger, so it runs in the body, after both members
    // are set.
    Read();
}

void PushNotificationPersistence::RegisterNotification(const IPushNotification& notification,
                                                       const std::string& notificationId) {
    // Clearing first writes the cache if an entry of this type existed, and the Write below stores
    // the new entry. When the service has already cleared the type, this call changes nothing.
    ClearNotification(notification.Type());
    scheduledNotifications_[notification.Type()] =
        SerializablePushNotification{notificationId, notification.Type(), notification.FireTime()};
    Write();
}

void PushNotificationPersistence::ClearNotification(PushNotificationType type) {
    // Clearing a type that is not planned leaves the preference untouched.
    if (scheduledNotifications_.erase(type) > 0) {
        Write();
    }
}

std::optional<std::string> PushNotificationPersistence::GetCachedNotificationId(
    PushNotificationType type) const {
    const auto entry = scheduledNotifications_.find(type);
    return entry == scheduledNotifications_.end() ? std::nullopt
                                                  : std::optional(entry->second.notificationId);
}

std::optional<platform::time::DateTimeOffset> PushNotificationPersistence::GetCachedNotificationFireTime(
    PushNotificationType type) const {
    const auto entry = scheduledNotifications_.find(type);
    return entry == scheduledNotifications_.end() ? std::nullopt : std::optional(entry->second.fireTime);
}

void PushNotificationPersistence::Read() {
    const std::string text = preferences_->PushNotificationCache();
    // An empty preference means that nothing is stored, so it ends here without an error; the
    // parser would reject empty text.
    if (text.empty()) {
        return;
    }
    nlohmann::json document;
    try {
        // The nesting is checked before parsing, so deeply nested text never reaches the parser.
        // Throwing inside the try sends this case through the same log message as malformed JSON.
        if (platform::core::BoundedInput::JsonNestsDeeperThan(text)) {
            throw std::invalid_argument(platform::core::BoundedInput::TooDeepText());
        }
        document = nlohmann::json::parse(text);
    } catch (const std::exception& error) {
        LoggerExtensions::Error(*logger_, std::string(kCacheName) + " cannot be read; it starts empty: " +
                                              TextExcerpt::Of(error.what()));
        // The map stays empty and the stored text is left as it is.
        return;
    }
    if (!document.is_array()) {
        LoggerExtensions::Error(
            *logger_, std::string(kCacheName) + " is not a list; it starts empty: " + TextExcerpt::Of(text));
        return;
    }
    for (std::size_t index = 0; index < document.size(); ++index) {
        auto entry = ReadEntry(document[index]);
        if (auto* reason = std::get_if<std::string>(&entry)) {
            LoggerExtensions::Error(*logger_, std::string(kCacheName) + "'s entry " + std::to_string(index) +
                                                  " " + *reason + "; it is left out");
            continue;
        }
        auto& notification = std::get<SerializablePushNotification>(entry);
        // The type is copied out first, because the notification is moved from in the next
        // statement and the log message still needs the type.
        const PushNotificationType type = notification.notificationType;
        // emplace does not replace an existing key. With the types 100, 201, 100 the entry at
        // index 2 is dropped and the one at index 0 stays.
        if (!scheduledNotifications_.emplace(type, std::move(notification)).second) {
            LoggerExtensions::Error(*logger_, std::string(kCacheName) + "'s entry " + std::to_string(index) +
                                                  " repeats the type " +
                                                  std::string(PushNotificationTypeExtensions::Name(type)) +
                                                  "; the first is kept");
        }
    }
}

void PushNotificationPersistence::Write() {
    // The ordered JSON type keeps the fields in the order they are set, and the map gives the
    // entries by ascending type. An empty map is stored as "[]", which Read takes as a valid list
    // with no entries.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& [type, entry] : scheduledNotifications_) {
        nlohmann::ordered_json object;
        object["NotificationId"] = entry.notificationId;
        object["NotificationType"] = static_cast<int>(entry.notificationType);
        object["FireTime"] = entry.fireTime.ToIsoString();
        array.push_back(std::move(object));
    }
    preferences_->SetPushNotificationCache(array.dump());
}

}  // namespace corvalla::outside::push_notifications
