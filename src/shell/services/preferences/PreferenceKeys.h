/*
 * Holds each preference's stored name once, so that reads, writes and the debug listing agree on
 * it. Changing a text orphans any value already saved under the old one.
 */
#pragma once

#include <array>
#include <string_view>

namespace corvalla::shell::services::preferences {

// The keys under which the game keeps its values in the device's preference store.
struct PreferenceKeys {
    static constexpr std::string_view KGdprConsentProvided = "GdprConsentProvided";
    static constexpr std::string_view KMusicMuted = "Audio.MusicMuted";
    static constexpr std::string_view KSoundMuted = "Audio.SoundMuted";
    static constexpr std::string_view KSavegameId = "SavegameId";
    static constexpr std::string_view KOrganic = "Metadata.Organic";
    static constexpr std::string_view KAdvertisingId = "AdvertisingId";
    static constexpr std::string_view KPushNotificationCache = "PushNotifications.ScheduleCache";

    // A key missing here still reads and writes, but GatherAllPreferences and the debug log pass
    // over it.
    static constexpr std::array<std::string_view, 7> All = {
        KGdprConsentProvided,   KMusicMuted, KSoundMuted, KSavegameId, KOrganic, KAdvertisingId,
        KPushNotificationCache,
    };
};

}  // namespace corvalla::shell::services::preferences
