#pragma once

#include <array>
#include <string_view>

namespace corvalla::outside::secrets {

// The settings of the secrets file. Each one is empty unless the file sets it.
struct SecretKeys {
    // The geolocation service's access key.
    static constexpr std::string_view KGeolocationAccessKey = "DataPlatform.IpStackAccessKey";
    // The addresses of the event hub's endpoint service, for debug and release builds; the
    // service hands out hub tokens to whoever knows them.
    static constexpr std::string_view KEndpointDebug = "DataPlatform.EndpointDebug";
    static constexpr std::string_view KEndpointRelease = "DataPlatform.EndpointRelease";
    // The geolocation service's address, when not the public one (a local test hub).
    static constexpr std::string_view KGeolocationUrl = "DataPlatform.GeolocationUrl";
    // A PEM file of certificates that telemetry's requests trust instead of the system's (a local
    // test hub with its own certificate).
    static constexpr std::string_view KTrustedCertificates = "DataPlatform.TrustedCertificates";
    // The game's identifier at the ad network.
    static constexpr std::string_view KAdNetworkGameId = "Ads.GameId";
    // The keys of the crash reporting and attribution SDKs.
    static constexpr std::string_view KCrashReportingKey = "CrashReporting.Key";
    static constexpr std::string_view KAttributionKey = "Attribution.Key";

    static constexpr std::array<std::string_view, 8> All = {
        KGeolocationAccessKey, KEndpointDebug,   KEndpointRelease,   KGeolocationUrl,
        KTrustedCertificates,  KAdNetworkGameId, KCrashReportingKey, KAttributionKey,
    };
};

}  // namespace corvalla::outside::secrets
