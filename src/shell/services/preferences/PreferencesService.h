#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Dependencies.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/time/DateTime.h"
#include "shell/services/preferences/IPreferences.h"

namespace corvalla::shell::services::preferences {

// IPreferences over the engine's preference store. Booleans are stored as the integer 1 or 0 and
// read as true when the stored integer is above 0.
//
// The static accessors take the store explicitly: the consent gate uses them before any context
// exists.
class PreferencesService final : public IPreferences {
public:
    using Store = platform::engine::PreferenceStore;
    using Value = platform::engine::PreferenceValue;

    using Interfaces = platform::di::Interfaces<IPreferences>;
    using Dependencies = platform::di::Deps<Store>;
    explicit PreferencesService(std::shared_ptr<Store> store);

    bool GdprConsentProvided() const override;
    void SetGdprConsentProvided(bool value) override;
    std::optional<std::string> SavegameId() const override;
    void SetSavegameId(const std::string& value) override;
    bool MusicMuted() const override;
    void SetMusicMuted(bool value) override;
    bool SoundMuted() const override;
    void SetSoundMuted(bool value) override;
    std::string AdvertisingId() const override;
    void SetAdvertisingId(const std::string& value) override;
    std::optional<std::string> Organic() const override;
    void SetOrganic(const std::string& value) override;
    std::string PushNotificationCache() const override;
    void SetPushNotificationCache(const std::string& value) override;
    void LogAllPreferences() override;

    // Every key of PreferenceKeys the store holds, in that order, with GetValueByKey of it.
    std::vector<std::pair<std::string, Value>> GatherAllPreferences() const;

    // ---- Typed access; the setters save at once unless told otherwise ----

    static bool GetBoolPref(const Store& store, const std::string& name, bool defaultValue);
    static void SetBoolPref(Store& store, const std::string& name, bool value);
    static int GetIntPref(const Store& store, const std::string& name, int defaultValue);
    static void SetIntPref(Store& store, const std::string& name, int value);
    static std::string GetStringPref(const Store& store, const std::string& name,
                                     const std::string& defaultValue);
    static void SetStringPref(Store& store, const std::string& name, const std::string& value);
    // The date stored as a JSON date text; defaultValue when absent, empty or unreadable.
    static platform::time::DateTime GetDateTimePref(const Store& store, const std::string& name,
                                                    platform::time::DateTime defaultValue);
    // Not saved until the store is next saved.
    static void SetDateTimePref(Store& store, const std::string& name, platform::time::DateTime time);

    // The stored text parsed as JSON into a T. Throws for an absent key or malformed text.
    template <class T>
    static T GetPref(const Store& store, const std::string& name) {
        return nlohmann::json::parse(store.GetString(name, "")).template get<T>();
    }
    // Not saved until the store is next saved.
    template <class T>
    static void SetPref(Store& store, const std::string& name, const T& value) {
        store.SetString(name, nlohmann::json(value).dump());
    }

    // The stored value whatever its kind: nothing when absent, else a non-empty text, else a
    // float, else the integer.
    static std::optional<Value> GetValueByKey(const Store& store, const std::string& key);

private:
    std::optional<std::string> GetOptionalString(std::string_view key) const;

    std::shared_ptr<Store> store_;
};

}  // namespace corvalla::shell::services::preferences
