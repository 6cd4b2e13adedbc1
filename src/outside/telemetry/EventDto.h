#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

// One telemetry event as the hub receives it and the cache keeps it: the event's own name and
// payload with the installation's, device's, client's and attribution's metadata. Its JSON form
// has the members below, in this order; dates are ISO 8601 in UTC ("Z").
struct EventDto {
    using Json = nlohmann::ordered_json;
    static constexpr int Version = 3;

    std::string EventId;
    int EventVersion = Version;
    std::string EventName;
    std::string AppVersionCurrent;
    std::string BundleIdentifier;
    std::string CountryCode;
    std::string DeviceLanguage;
    std::string DeviceModel;
    std::string DeviceResolution;
    std::string DeviceId;
    std::string PlayFabId;
    std::string SavegameId;
    std::string GooglePlayId;
    std::string AppleGameCenterId;
    std::string FacebookId;
    std::string OperatingSystem;
    std::string OperatingSystemVersion;
    std::int64_t RamSizeMegabytes = 0;
    std::string AppId;
    platform::time::DateTime CurrentClientTimeUtc;
    std::optional<bool> OrganicAttribution;
    std::int64_t SequenceNumber = 0;
    std::string AppVersionAtInstall;
    std::optional<platform::time::DateTime> InstallationClientTimeUtc;
    std::string BuildHash;
    bool OnWifi = false;
    Json Payload = Json::object();
    std::string AttributionId;
    std::string MobileAdvertiserId;
    Json Progress;
    Json ABTestMetadata;
    Json TechnicalHealth;
    platform::time::DateTime SentEventTimeUtc =
        platform::time::DateTime(0, platform::time::DateTimeKind::Utc);
    bool HasNetworkConnectivity = false;
    int AmountOfSentRetries = 0;

    EventDto() = default;
    // A new envelope: a new random id, the event time (converted to UTC) and the sequence number.
    EventDto(std::string eventName, platform::time::DateTime eventTime, Json payload,
             std::int64_t sequenceNumber);

    Json ToJson() const;
    // One line of JSON, no indentation.
    std::string Serialize() const;
    // Throws std::invalid_argument (nlohmann's errors included) for a text that is no envelope.
    static EventDto FromJson(const Json& json);

    // A random version 4 identifier in its 36-character form.
    static std::string NewEventId();
    // Whether the JSON holds a number that is not finite (NaN, infinity), anywhere.
    static bool HasNonFiniteNumber(const Json& json);
};

}  // namespace corvalla::outside::telemetry
