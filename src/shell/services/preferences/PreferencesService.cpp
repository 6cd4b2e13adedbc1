/*
 * Binds each preference to its key and passes it to a typed static accessor that works on the
 * shared store. Boolean writes go through SetIntPref, which like SetStringPref saves before it
 * returns; the date setter changes the store without saving. For the debug log,
 * GatherAllPreferences walks the key list, GetValueByKey finds each value's kind by trial, and
 * DescribeValue turns it into text.
 */
#include "shell/services/preferences/PreferencesService.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "foundation/logging/EngineLog.h"
#include "platform/core/Errors.h"
#include "platform/time/DateTimeJson.h"
#include "shell/services/preferences/PreferenceKeys.h"

namespace corvalla::shell::services::preferences {

namespace {

// The keys are string_view constants while the accessors take std::string, so each use makes an
// owned copy.
std::string Key(std::string_view key) {
    return std::string(key);
}

// One value for the debug log; the advertising id is a personal identifier and never shown.
[[maybe_unused]] std::string DescribeValue(const std::string& key, const PreferencesService::Value& value) {
    // Tested before the visit below, so the id's text is never formatted. A 36-character id prints
    // as <hidden, 36 characters>, and a value that is not text counts as 0.
    if (key == PreferenceKeys::KAdvertisingId) {
        const auto* text = std::get_if<std::string>(&value);
        const std::size_t length = text != nullptr ? text->size() : 0;
        return fmt::format("<hidden, {0} characters>", length);
    }
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Quotes tell text from numbers in the log: the text 1 prints as "1", the integer as
            // 1.
            if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + v + "\"";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace

PreferencesService::PreferencesService(std::shared_ptr<Store> store) : store_(std::move(store)) {}

bool PreferencesService::GdprConsentProvided() const {
    return GetBoolPref(*store_, Key(PreferenceKeys::KGdprConsentProvided), false);
}

void PreferencesService::SetGdprConsentProvided(bool value) {
    SetBoolPref(*store_, Key(PreferenceKeys::KGdprConsentProvided), value);
}

std::optional<std::string> PreferencesService::SavegameId() const {
    return GetOptionalString(PreferenceKeys::KSavegameId);
}

void PreferencesService::SetSavegameId(const std::string& value) {
    SetStringPref(*store_, Key(PreferenceKeys::KSavegameId), value);
}

bool PreferencesService::MusicMuted() const {
    return GetBoolPref(*store_, Key(PreferenceKeys::KMusicMuted), false);
}

void PreferencesService::SetMusicMuted(bool value) {
    SetBoolPref(*store_, Key(PreferenceKeys::KMusicMuted), value);
}

bool PreferencesService::SoundMuted() const {
    return GetBoolPref(*store_, Key(PreferenceKeys::KSoundMuted), false);
}

void PreferencesService::SetSoundMuted(bool value) {
    SetBoolPref(*store_, Key(PreferenceKeys::KSoundMuted), value);
}

std::string PreferencesService::AdvertisingId() const {
    return GetStringPref(*store_, Key(PreferenceKeys::KAdvertisingId), "");
}

void PreferencesService::SetAdvertisingId(const std::string& value) {
    SetStringPref(*store_, Key(PreferenceKeys::KAdvertisingId), value);
}

std::optional<std::string> PreferencesService::Organic() const {
    return GetOptionalString(PreferenceKeys::KOrganic);
}

void PreferencesService::SetOrganic(const std::string& value) {
    SetStringPref(*store_, Key(PreferenceKeys::KOrganic), value);
}

std::string PreferencesService::PushNotificationCache() const {
    return GetStringPref(*store_, Key(PreferenceKeys::KPushNotificationCache), "");
}

void PreferencesService::SetPushNotificationCache(const std::string& value) {
    SetStringPref(*store_, Key(PreferenceKeys::KPushNotificationCache), value);
}

std::vector<std::pair<std::string, PreferencesService::Value>> PreferencesService::GatherAllPreferences()
    const {
    std::vector<std::pair<std::string, Value>> table;
    for (std::string_view key : PreferenceKeys::All) {
        // Absent keys give nothing and are left out, so the table can be shorter than the key
        // list.
        if (auto value = GetValueByKey(*store_, Key(key))) {
            table.emplace_back(Key(key), std::move(*value));
        }
    }
    return table;
}

void PreferencesService::LogAllPreferences() {
#ifdef CORVALLA_DEBUG_BUILD
    std::string text = "Stored preferences:";
    for (const auto& [key, value] : GatherAllPreferences()) {
        text += "\n  " + key + " = " + DescribeValue(key, value);
    }
    foundation::logging::EngineLog::Sink().Info(text);
#endif
}

// Looks at the raw value instead of passing a default, so that absence stays distinct from an
// empty text. A value of another kind also gives nothing.
std::optional<std::string> PreferencesService::GetOptionalString(std::string_view key) const {
    const auto value = store_->Find(Key(key));
    if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

// ---- Typed access ----

bool PreferencesService::GetBoolPref(const Store& store, const std::string& name, bool defaultValue) {
    // The default takes the same integer form: true becomes 1 and passes the test, false becomes 0
    // and fails it. A stored 2 reads as true, a stored -1 as false.
    return store.GetInt(name, defaultValue ? 1 : 0) > 0;
}

void PreferencesService::SetBoolPref(Store& store, const std::string& name, bool value) {
    SetIntPref(store, name, value ? 1 : 0);
}

int PreferencesService::GetIntPref(const Store& store, const std::string& name, int defaultValue) {
    return store.GetInt(name, defaultValue);
}

void PreferencesService::SetIntPref(Store& store, const std::string& name, int value) {
    store.SetInt(name, value);
    // SetBoolPref relies on this save too. Without it the service's setters would break the
    // IPreferences promise that a value survives a crash right after.
    store.Save();
}

std::string PreferencesService::GetStringPref(const Store& store, const std::string& name,
                                              const std::string& defaultValue) {
    return store.GetString(name, defaultValue);
}

void PreferencesService::SetStringPref(Store& store, const std::string& name, const std::string& value) {
    store.SetString(name, value);
    store.Save();
}

platform::time::DateTime PreferencesService::GetDateTimePref(const Store& store, const std::string& name,
                                                             platform::time::DateTime defaultValue) {
    const std::string text = store.GetString(name, "");
    // An absent key and a stored empty text both arrive as empty here and skip the parser.
    if (text.empty()) {
        return defaultValue;
    }
    // The parse and the conversion to a date can each throw; either failure gives the default, so
    // a damaged entry does not reach the caller as an exception.
    try {
        return nlohmann::json::parse(text).get<platform::time::DateTime>();
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void PreferencesService::SetDateTimePref(Store& store, const std::string& name,
                                         platform::time::DateTime time) {
    // Written as JSON because GetDateTimePref parses it as JSON; a bare date without the quotes
    // would fail there and read as the default.
    store.SetString(name, nlohmann::json(time).dump());
}

std::optional<PreferencesService::Value> PreferencesService::GetValueByKey(const Store& store,
                                                                           const std::string& key) {
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    // The kind is found by trial: each getter is given a fallback that stands for "not this kind",
    // and the order decides which kind wins.
    std::string text = store.GetString(key, "");
    if (!text.empty()) {
        return Value(std::move(text));
    }
    // NaN is the fallback because an ordinary number such as a stored 0.0 must still count as
    // found. NaN is unequal even to itself, hence isnan and not a comparison.
    const float number = store.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(number)) {
        return Value(number);
    }
    // The key is known to exist by now, so what is left is read as an integer; a switch saved as
    // true comes out as 1.
    return Value(store.GetInt(key, 0));
}

}  // namespace corvalla::shell::services::preferences
