/*
 * Asks the geolocation service for the device's country and turns its JSON reply into a GeoResult
 * stamped with the current UTC time. GetGeoData wraps the web request in a stream, and ReadCountry
 * sorts the reply into a country, a reported failure or unreadable text. Failures are logged here
 * and end the stream without a value, so a subscriber sees either one result and completion or
 * completion alone.
 */
#include "outside/telemetry/IpStackGeoClient.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/BoundedInput.h"
#include "platform/engine/Url.h"

namespace corvalla::outside::telemetry {

namespace rx = platform::rx;

// The address is built once and reused for each lookup. Escaping keeps a character such as '&' in
// the key from starting another query parameter.
IpStackGeoClient::IpStackGeoClient(std::shared_ptr<IDataPlatformLogger> logger, const std::string& accessKey,
                                   const std::string& serviceUrl, std::shared_ptr<IWebRequestClient> web,
                                   std::shared_ptr<ICurrentTimeProvider> currentTimeProvider)
    : url_(serviceUrl + "/check?access_key=" + platform::engine::Url::Escape(accessKey)),
      logger_(std::move(logger)),
      observableWww_(std::move(web)),
      currentTimeProvider_(std::move(currentTimeProvider)) {}

IpStackGeoClient::ReplyKind IpStackGeoClient::ReadCountry(std::string_view reply, std::string& countryCode) {
    // Cleared first, so the early returns leave the caller with an empty code and not with an old
    // one.
    countryCode.clear();
    // The depth test comes before the parse, so a reply nested too deeply is never built into a
    // tree.
    if (platform::core::BoundedInput::JsonNestsDeeperThan(reply)) {
        return ReplyKind::Unreadable;
    }
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // test catches.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return ReplyKind::Unreadable;
    }
    if (json.contains("error")) {
        return ReplyKind::Failure;
    }
    // Only a boolean false counts as a failure; a reply without the member goes on to the country.
    if (const auto success = json.find("success"); success != json.end() && *success == false) {
        return ReplyKind::Failure;
    }
    countryCode = std::string(K_unknownCountryCode);
    const auto code = json.find("country_code");
    // The type test must come first, because get_ref throws when the value is not a string.
    if (code == json.end() || !code->is_string()) {
        return ReplyKind::Country;
    }
    const auto& text = code->get_ref<const std::string&>();
    // "us" becomes "US", while "USA", "U1" and an empty text keep "XX". The tests against 0x80
    // hold the result to ASCII even where the C locale counts other bytes as letters.
    if (text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) != 0 &&
        std::isalpha(static_cast<unsigned char>(text[1])) != 0 &&
        static_cast<unsigned char>(text[0]) < 0x80 && static_cast<unsigned char>(text[1]) < 0x80) {
        countryCode = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
                       static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
    }
    return ReplyKind::Country;
}

rx::Observable<GeoResult> IpStackGeoClient::GetGeoData() {
    // The callbacks hold their own shared pointers and not this, so a pending reply can still be
    // handled after the client is destroyed.
    auto logger = logger_;
    auto time = currentTimeProvider_;
    auto request = observableWww_->Get(url_);
    return rx::Observable<GeoResult>::Create([request, logger,
                                              time](const rx::ObserverPtr<GeoResult>& observer) {
        return request.Subscribe(
            [logger, time, observer](const std::string& reply) {
                std::string country;
                switch (ReadCountry(reply, country)) {
                    case ReplyKind::Country:
                        observer->OnNext(GeoResult{country, time->NowUtcDateTime()});
                        break;
                    case ReplyKind::Failure:
                        logger->Error(
                            "Error encountered when contacting ipstack: the service reported a failure (" +
                                std::to_string(reply.size()) + " bytes)",
                            nullptr);
                        break;
                    case ReplyKind::Unreadable:
                        logger->Critical(
                            "Error encountered when deserializing ipstack result",
                            std::make_exception_ptr(std::invalid_argument(
                                "Response : " + (reply.empty() ? std::string("nullOrEmpty")
                                                               : std::to_string(reply.size()) + " bytes"))));
                        break;
                }
                observer->OnCompleted();
            },
            [logger, observer](std::exception_ptr error) {
                logger->Error("Error encountered when contacting ipstack", error);
                // A web error is turned into plain completion, so subscribers need no error
                // handler for it.
                observer->OnCompleted();
            });
    });
}

}  // namespace corvalla::outside::telemetry
