/*
 * Converts a telemetry event to JSON and back, and gives each new event its id. ToJson and
 * FromJson mirror each other member by member, so a member added to one has to be added to the
 * other. Serialize produces the single line of text that EventCache stores, and FromJson reads it
 * again, throwing on anything it cannot accept. Dates pass through AsUtc in both directions, so
 * they are written and read as UTC.
 */
#include "outside/telemetry/EventDto.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace corvalla::outside::telemetry {

using platform::time::DateTime;
using platform::time::DateTimeKind;

namespace {

DateTime AsUtc(DateTime value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            return value;
        case DateTimeKind::Local:
            return value.ToUniversalTime();
        // A time of unspecified kind is taken to be UTC already, so its clock time is not shifted.
        default:
            return DateTime::SpecifyKind(value, DateTimeKind::Utc);
    }
}

std::string DateText(DateTime value) {
    return AsUtc(value).ToIsoString();
}

DateTime ReadDate(const EventDto::Json& json, const char* key) {
    // A missing key or a value that is not a string throws here, from the JSON library; text that
    // is no date throws below.
    const auto& text = json.at(key).get_ref<const std::string&>();
    const auto parsed = DateTime::TryParse(text);
    if (!parsed) {
        throw std::invalid_argument(std::string("The member ") + key + " is not an ISO 8601 date");
    }
    return AsUtc(*parsed);
}

// Null reads as an empty string, but the key itself must be present: at throws if it is missing.
std::string Text(const EventDto::Json& json, const char* key) {
    const auto& value = json.at(key);
    return value.is_null() ? std::string() : value.get<std::string>();
}

}  // namespace

// Each call draws a fresh id, so a resend has to reuse the existing event; EventCache would treat
// a newly built one as a different event.
EventDto::EventDto(std::string eventName, DateTime eventTime, Json payload, std::int64_t sequenceNumber)
    : EventId(NewEventId()),
      EventName(std::move(eventName)),
      CurrentClientTimeUtc(AsUtc(eventTime)),
      SequenceNumber(sequenceNumber),
      Payload(std::move(payload)) {}

std::string EventDto::NewEventId() {
    // One generator per thread, seeded at that thread's first call, so no lock is needed.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::uint64_t> any;
    std::uint64_t high = any(generator);
    std::uint64_t low = any(generator);
    // Clears bits 12 to 15 and puts 4 there, so the third group starts with 4: abcd becomes 4bcd.
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;  // version 4
    // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b: a leading byte
    // of ff becomes bf.
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;    // RFC 4122 variant
    // Room for 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    // Cuts the two numbers into groups of 8, 4, 4, 4 and 12 digits; a high half of
    // 0123456789ab4def gives "01234567-89ab-4def".
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32),
                  static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

// Searches arrays and objects to any depth and stops at the first hit. JSON has no form for NaN or
// infinity, and the library would write them as null without an error.
bool EventDto::HasNonFiniteNumber(const Json& json) {
    if (json.is_number_float()) {
        return !std::isfinite(json.get<double>());
    }
    if (json.is_structured()) {
        for (const auto& element : json) {
            if (HasNonFiniteNumber(element)) {
                return true;
            }
        }
    }
    return false;
}

EventDto::Json EventDto::ToJson() const {
    Json json = Json::object();
    json["EventId"] = EventId;
    json["EventVersion"] = EventVersion;
    json["EventName"] = EventName;
    json["AppVersionCurrent"] = AppVersionCurrent;
    json["BundleIdentifier"] = BundleIdentifier;
    json["CountryCode"] = CountryCode;
    json["DeviceLanguage"] = DeviceLanguage;
    json["DeviceModel"] = DeviceModel;
    json["DeviceResolution"] = DeviceResolution;
    json["DeviceId"] = DeviceId;
    json["PlayFabId"] = PlayFabId;
    json["SavegameId"] = SavegameId;
    json["GooglePlayId"] = GooglePlayId;
    json["AppleGameCenterId"] = AppleGameCenterId;
    json["FacebookId"] = FacebookId;
    json["OperatingSystem"] = OperatingSystem;
    json["OperatingSystemVersion"] = OperatingSystemVersion;
    json["RamSizeMegabytes"] = RamSizeMegabytes;
    json["AppId"] = AppId;
    json["CurrentClientTimeUtc"] = DateText(CurrentClientTimeUtc);
    // An absent value is written as null rather than left out, because FromJson looks the key up
    // with at and would throw if it were missing.
    json["OrganicAttribution"] = OrganicAttribution ? Json(*OrganicAttribution) : Json(nullptr);
    json["SequenceNumber"] = SequenceNumber;
    json["AppVersionAtInstall"] = AppVersionAtInstall;
    json["InstallationClientTimeUtc"] =
        InstallationClientTimeUtc ? Json(DateText(*InstallationClientTimeUtc)) : Json(nullptr);
    json["BuildHash"] = BuildHash;
    json["OnWifi"] = OnWifi;
    json["Payload"] = Payload;
    json["AttributionId"] = AttributionId;
    json["MobileAdvertiserId"] = MobileAdvertiserId;
    json["Progress"] = Progress;
    json["ABTestMetadata"] = ABTestMetadata;
    json["TechnicalHealth"] = TechnicalHealth;
    json["SentEventTimeUtc"] = DateText(SentEventTimeUtc);
    json["HasNetworkConnectivity"] = HasNetworkConnectivity;
    json["AmountOfSentRetries"] = AmountOfSentRetries;
    return json;
}

std::string EventDto::Serialize() const {
    // The indent of -1 keeps the output on one line, and line breaks inside texts are escaped;
    // EventCache relies on this when it splits its file at line ends. With the replace handler,
    // invalid UTF-8 becomes the replacement character instead of throwing.
    return ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Throws when a key is missing or has an unsuitable type, so no half-filled event is returned.
// EventCache catches this for each line and counts the line as damaged.
EventDto EventDto::FromJson(const Json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("An event is a JSON object");
    }
    EventDto dto;
    dto.EventId = json.at("EventId").get<std::string>();
    // The id is what EventCache uses to match, replace and delete events, so an empty one is
    // refused.
    if (dto.EventId.empty()) {
        throw std::invalid_argument("An event needs an id");
    }
    dto.EventVersion = json.at("EventVersion").get<int>();
    dto.EventName = json.at("EventName").get<std::string>();
    dto.AppVersionCurrent = Text(json, "AppVersionCurrent");
    dto.BundleIdentifier = Text(json, "BundleIdentifier");
    dto.CountryCode = Text(json, "CountryCode");
    dto.DeviceLanguage = Text(json, "DeviceLanguage");
    dto.DeviceModel = Text(json, "DeviceModel");
    dto.DeviceResolution = Text(json, "DeviceResolution");
    dto.DeviceId = Text(json, "DeviceId");
    dto.PlayFabId = Text(json, "PlayFabId");
    dto.SavegameId = Text(json, "SavegameId");
    dto.GooglePlayId = Text(json, "GooglePlayId");
    dto.AppleGameCenterId = Text(json, "AppleGameCenterId");
    dto.FacebookId = Text(json, "FacebookId");
    dto.OperatingSystem = Text(json, "OperatingSystem");
    dto.OperatingSystemVersion = Text(json, "OperatingSystemVersion");
    dto.RamSizeMegabytes = json.at("RamSizeMegabytes").get<std::int64_t>();
    dto.AppId = Text(json, "AppId");
    dto.CurrentClientTimeUtc = ReadDate(json, "CurrentClientTimeUtc");
    // Null leaves the member without a value, which keeps "unknown" apart from false through a
    // round trip.
    if (const auto& organic = json.at("OrganicAttribution"); !organic.is_null()) {
        dto.OrganicAttribution = organic.get<bool>();
    }
    dto.SequenceNumber = json.at("SequenceNumber").get<std::int64_t>();
    dto.AppVersionAtInstall = Text(json, "AppVersionAtInstall");
    if (!json.at("InstallationClientTimeUtc").is_null()) {
        dto.InstallationClientTimeUtc = ReadDate(json, "InstallationClientTimeUtc");
    }
    dto.BuildHash = Text(json, "BuildHash");
    dto.OnWifi = json.at("OnWifi").get<bool>();
    // Copied as it stands, whatever its JSON type; the same holds for Progress, ABTestMetadata and
    // TechnicalHealth.
    dto.Payload = json.at("Payload");
    dto.AttributionId = Text(json, "AttributionId");
    dto.MobileAdvertiserId = Text(json, "MobileAdvertiserId");
    dto.Progress = json.at("Progress");
    dto.ABTestMetadata = json.at("ABTestMetadata");
    dto.TechnicalHealth = json.at("TechnicalHealth");
    dto.SentEventTimeUtc = ReadDate(json, "SentEventTimeUtc");
    dto.HasNetworkConnectivity = json.at("HasNetworkConnectivity").get<bool>();
    dto.AmountOfSentRetries = json.at("AmountOfSentRetries").get<int>();
    return dto;
}

}  // namespace corvalla::outside::telemetry
