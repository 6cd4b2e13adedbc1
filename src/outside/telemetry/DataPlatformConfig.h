#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace corvalla::outside::telemetry {

// The telemetry framework's settings. The design values come with the configuration asset; the
// access key and the addresses of a test hub come from the player's secrets file.
struct DataPlatformConfig {
    // The geolocation service's access key (a secret).
    std::string IpStackAccessKey;
    // The least time that must remain before a send's deadline for a retry to be scheduled.
    int TimerToleranceSeconds = 1;
    // Attempts per event within one send.
    int MaximumRetryCount = 4;
    // The delay of the one extra metadata check after start.
    int MetadataCheckIntervalSeconds = 30;
    long long DefaultRetryMinimumBackoffSeconds = 2;
    long long DefaultRetryMaximumBackoffSeconds = 62;
    // The cache file's name in the persistent data directory: a plain name, no folders.
    std::string EventCacheFileName = "telemetry-events.jsonl";
    // The most events the cache keeps (the oldest are dropped beyond it) and the longest line.
    std::size_t MaxCachedEvents = 2000;
    std::size_t MaxEventBytes = 32U * 1024U;
    // The geolocation service's address (https, no trailing slash).
    std::string GeolocationUrl = "https://api.ipstack.com";
    // Certificate authorities that telemetry's requests trust instead of the system's; empty:
    // the system's.
    std::string TrustedCertificatesFile;

    std::chrono::seconds DefaultRetryMinimumBackoff() const {
        return std::chrono::seconds(DefaultRetryMinimumBackoffSeconds);
    }
    std::chrono::seconds DefaultRetryMaximumBackoff() const {
        return std::chrono::seconds(DefaultRetryMaximumBackoffSeconds);
    }

    // Throws ArgumentOutOfRangeError naming the first bad setting: a negative count or time, a
    // cache file name that is empty, "." or "..", or holds a folder separator or control character.
    void Validate() const;
    static bool IsPlainFileName(const std::string& name);
};

}  // namespace corvalla::outside::telemetry
