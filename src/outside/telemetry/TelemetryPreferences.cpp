/*
 * Maps telemetry values to typed entries in the preference store. Times are normalised to UTC both
 * when written and when read, and the sequence number is kept between zero and the largest 32-bit
 * value. The setters only hand their value to the store, while NextSequenceNumber also saves it.
 */
#include "outside/telemetry/TelemetryPreferences.h"

#include <limits>

namespace corvalla::outside::telemetry {

using platform::time::DateTime;
using platform::time::DateTimeKind;

std::string TelemetryPreferences::AppBuildNumberAtInstall() const {
    return store_->GetString(Key(K_appBuildNumberKey));
}

void TelemetryPreferences::SetAppBuildNumberAtInstall(const std::string& value) {
    store_->SetString(Key(K_appBuildNumberKey), value);
}

std::string TelemetryPreferences::CountryCode() const {
    return store_->GetString(Key(K_countryCodeKey));
}

void TelemetryPreferences::SetCountryCode(const std::string& value) {
    store_->SetString(Key(K_countryCodeKey), value);
}

std::optional<DateTime> TelemetryPreferences::InstallationTime() const {
    const std::string key = Key(K_timeUtcKey);
    if (!store_->HasKey(key)) {
        return std::nullopt;
    }
    // The text is ISO 8601, read the same way whatever the player's language and region.
    auto parsed = DateTime::TryParse(store_->GetString(key));
    // Unreadable text counts as no time at all, so MetadataModel records a new one at its next
    // setup.
    if (!parsed) {
        return std::nullopt;
    }
    if (parsed->Kind() == DateTimeKind::Local) {
        return parsed->ToUniversalTime();
    }
    // A time without a zone is taken as UTC: 12:00 stays 12:00 and only gets the label. Only a
    // local time is shifted.
    return DateTime::SpecifyKind(*parsed, DateTimeKind::Utc);
}

void TelemetryPreferences::SetInstallationTime(std::optional<DateTime> value) {
    const std::string key = Key(K_timeUtcKey);
    if (!value) {
        store_->DeleteKey(key);
        return;
    }
    DateTime utc = value->Kind() == DateTimeKind::Local ? value->ToUniversalTime()
                                                        : DateTime::SpecifyKind(*value, DateTimeKind::Utc);
    store_->SetString(key, utc.ToRoundTripString());
}

bool TelemetryPreferences::AttributionDataSent() const {
    return store_->GetInt(std::string(K_attributionSentKey)) != 0;
}

void TelemetryPreferences::SetAttributionDataSent(bool value) {
    store_->SetInt(std::string(K_attributionSentKey), value ? 1 : 0);
}

std::int64_t TelemetryPreferences::StoredSequenceNumber() const {
    // A negative stored number reads as 0, so callers never see one below that.
    return std::max<std::int32_t>(0, store_->GetInt(Key(K_sequenceKey)));
}

// Returns the number from before the advance: with 7 stored, the caller gets 7 and 8 is stored.
std::int64_t TelemetryPreferences::NextSequenceNumber(bool* saved) {
    const std::int64_t current = StoredSequenceNumber();
    // The store keeps 32-bit numbers; the counter stops at the top instead of wrapping.
    const auto next = static_cast<std::int32_t>(
        std::min<std::int64_t>(current + 1, std::numeric_limits<std::int32_t>::max()));
    store_->SetInt(Key(K_sequenceKey), next);
    const bool ok = static_cast<bool>(store_->Save());
    if (saved != nullptr) {
        *saved = ok;
    }
    // The number is returned even when the save failed; only the saved flag tells.
    return current;
}

}  // namespace corvalla::outside::telemetry
