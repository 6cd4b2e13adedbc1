#pragma once

#include <optional>
#include <string>

namespace corvalla::shell::services::preferences {

// The game's values outside the savegame: consent, the audio switches, the last savegame's id,
// the attribution status, the advertising id and the planned push notifications. They survive
// restarts and new games. Every setter saves the store at once, so a value set survives a crash
// right after.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    // False when absent.
    virtual bool GdprConsentProvided() const = 0;
    virtual void SetGdprConsentProvided(bool value) = 0;
    // Nothing when absent.
    virtual std::optional<std::string> SavegameId() const = 0;
    virtual void SetSavegameId(const std::string& value) = 0;
    // False (on) when absent.
    virtual bool MusicMuted() const = 0;
    virtual void SetMusicMuted(bool value) = 0;
    virtual bool SoundMuted() const = 0;
    virtual void SetSoundMuted(bool value) = 0;
    // Empty when absent.
    virtual std::string AdvertisingId() const = 0;
    virtual void SetAdvertisingId(const std::string& value) = 0;
    // Nothing when absent.
    virtual std::optional<std::string> Organic() const = 0;
    virtual void SetOrganic(const std::string& value) = 0;
    // Empty when absent.
    virtual std::string PushNotificationCache() const = 0;
    virtual void SetPushNotificationCache(const std::string& value) = 0;

    // Debug builds write every stored key of the game with its value to the engine log, the
    // advertising id hidden; release builds do nothing.
    virtual void LogAllPreferences() = 0;
};

}  // namespace corvalla::shell::services::preferences
