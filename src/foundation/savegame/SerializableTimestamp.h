#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Errors.h"
#include "platform/time/DateTime.h"

namespace corvalla::foundation::savegame {

// A point in time kept in a savegame record as its tick count alone: {"Serialized": ticks}.
// The kind is not stored; reading gives the kind the timestamp was made with (UTC by default).
class SerializableTimestamp {
public:
    using DateTime = platform::time::DateTime;
    using DateTimeKind = platform::time::DateTimeKind;

    // Holds 0 ticks, the smallest date-time: never stamped.
    SerializableTimestamp() = default;
    explicit SerializableTimestamp(DateTimeKind kind) : kind_(kind) {}

    std::int64_t Serialized() const { return serialized_; }
    void SetSerialized(std::int64_t ticks) { serialized_ = ticks; }

    // A stored tick count outside the calendar (a damaged file) reads as the nearest end of it.
    DateTime Time() const {
        return DateTime(std::clamp(serialized_, DateTime::MinTicks, DateTime::MaxTicks), kind_);
    }
    // Keeps the ticks only; the given value's own kind is dropped.
    void SetTime(DateTime value) { serialized_ = value.Ticks(); }

    DateTimeKind Kind() const { return kind_; }

    bool operator==(const SerializableTimestamp&) const = default;

private:
    std::int64_t serialized_ = 0;
    DateTimeKind kind_ = DateTimeKind::Utc;
};

// {"Serialized": ticks}. Reading leaves the ticks as they were when the timestamp or its member
// is absent or null; any other non-object is an error.
template <class Json>
void to_json(Json& json, const SerializableTimestamp& timestamp) {  // NOLINT(readability-identifier-naming)
    json = Json::object();
    json["Serialized"] = timestamp.Serialized();
}

template <class Json>
void from_json(const Json& json, SerializableTimestamp& timestamp) {  // NOLINT(readability-identifier-naming)
    if (json.is_null()) {
        return;
    }
    if (!json.is_object()) {
        throw platform::core::ArgumentError(
            "A timestamp must be a JSON object {\"Serialized\": ticks}, not JSON " +
            std::string(json.type_name()) + ".");
    }
    if (const auto member = json.find("Serialized"); member != json.end() && !member->is_null()) {
        timestamp.SetSerialized(member->template get<std::int64_t>());
    }
}

}  // namespace corvalla::foundation::savegame
