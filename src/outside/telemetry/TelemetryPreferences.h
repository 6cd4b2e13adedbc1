#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/PreferenceStore.h"
#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

// The framework's own values in the device's preference store, under the prefix "DataPlatform."
// (the attribution flag without it).
class TelemetryPreferences {
public:
    static constexpr std::string_view K_prefix = "DataPlatform.";
    static constexpr std::string_view K_appBuildNumberKey = "Installation.AppBuildNumber";
    static constexpr std::string_view K_countryCodeKey = "Installation.CountryCode";
    static constexpr std::string_view K_timeUtcKey = "Installation.Time";
    static constexpr std::string_view K_sequenceKey = "Event.LastSequenceNumber";
    static constexpr std::string_view K_attributionSentKey = "AttributionData.Sent";

    explicit TelemetryPreferences(std::shared_ptr<platform::engine::PreferenceStore> store)
        : store_(std::move(store)) {}

    std::string AppBuildNumberAtInstall() const;
    void SetAppBuildNumberAtInstall(const std::string& value);
    std::string CountryCode() const;
    void SetCountryCode(const std::string& value);
    // Stored as an ISO 8601 UTC text; a text that does not read as a date gives nothing.
    std::optional<platform::time::DateTime> InstallationTime() const;
    // Nothing deletes the key.
    void SetInstallationTime(std::optional<platform::time::DateTime> value);
    bool AttributionDataSent() const;
    void SetAttributionDataSent(bool value);

    // The next sequence number: the stored one (0 when none), which is advanced and saved at once
    // so that a crash never hands a number out twice. Returns whether the save succeeded.
    std::int64_t NextSequenceNumber(bool* saved = nullptr);
    std::int64_t StoredSequenceNumber() const;

private:
    static std::string Key(std::string_view key) { return std::string(K_prefix) + std::string(key); }

    std::shared_ptr<platform::engine::PreferenceStore> store_;
};

}  // namespace corvalla::outside::telemetry
