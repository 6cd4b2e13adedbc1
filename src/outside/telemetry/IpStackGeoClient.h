#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "outside/telemetry/ICurrentTimeProvider.h"
#include "outside/telemetry/IDataPlatformLogger.h"
#include "outside/telemetry/IGeoClient.h"
#include "outside/telemetry/IWebRequestClient.h"

namespace corvalla::outside::telemetry {

// The device's country from the IP geolocation service. The reply holds the player's address, so
// a reply that cannot be read is logged by its length only; one that reports a failure
// ("success": false, an "error" member) is a failed lookup. The country is two ASCII letters
// (upper case) or "XX" when the service names none.
class IpStackGeoClient final : public IGeoClient {
public:
    static constexpr std::string_view K_unknownCountryCode = "XX";

    IpStackGeoClient(std::shared_ptr<IDataPlatformLogger> logger, const std::string& accessKey,
                     const std::string& serviceUrl, std::shared_ptr<IWebRequestClient> web,
                     std::shared_ptr<ICurrentTimeProvider> currentTimeProvider);

    platform::rx::Observable<GeoResult> GetGeoData() override;

    // The reply's country: its two letters in upper case, "XX" when it names none or something
    // else; nothing when the reply cannot be read or reports a failure.
    enum class ReplyKind : int { Country = 0, Failure = 1, Unreadable = 2 };
    static ReplyKind ReadCountry(std::string_view reply, std::string& countryCode);

private:
    std::string url_;
    std::shared_ptr<IDataPlatformLogger> logger_;
    std::shared_ptr<IWebRequestClient> observableWww_;
    std::shared_ptr<ICurrentTimeProvider> currentTimeProvider_;
};

}  // namespace corvalla::outside::telemetry
