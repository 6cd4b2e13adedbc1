/*
 * Stands in for the stored preferences in tests, with public fields that a test can set and read
 * directly. Consent, the advertising id and the organic value are kept; the other setters drop
 * their argument, and their getters answer with a fixed empty or false value.
 */
#pragma once

#include <optional>
#include <string>

#include "shell/services/preferences/IPreferences.h"

namespace corvalla::outside::testing {

// Preferences in memory, counting the writes of the values the outside services keep.
class MemoryPreferences final : public shell::services::preferences::IPreferences {
public:
    bool GdprConsentProvided() const override { return consent; }
    void SetGdprConsentProvided(bool value) override { consent = value; }
    std::optional<std::string> SavegameId() const override { return std::nullopt; }
    void SetSavegameId(const std::string&) override {}
    bool MusicMuted() const override { return false; }
    void SetMusicMuted(bool) override {}
    bool SoundMuted() const override { return false; }
    void SetSoundMuted(bool) override {}
    // An id that was never set reads as an empty string, just like one set to empty; only the
    // optional field tells the two apart.
    std::string AdvertisingId() const override { return advertisingId.value_or(""); }
    void SetAdvertisingId(const std::string& value) override {
        advertisingId = value;
        // A call that stores the value already held counts too, so a redundant write shows up.
        ++advertisingIdWrites;
    }
    std::optional<std::string> Organic() const override { return organic; }
    void SetOrganic(const std::string& value) override { organic = value; }
    std::string PushNotificationCache() const override { return {}; }
    void SetPushNotificationCache(const std::string&) override {}
    void LogAllPreferences() override {}

    bool consent = false;
    std::optional<std::string> advertisingId;
    int advertisingIdWrites = 0;
    std::optional<std::string> organic;
};

}  // namespace corvalla::outside::testing
