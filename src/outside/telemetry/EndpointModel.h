#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

// The event hub's address and token, as the endpoint service hands them out.
struct EndpointModel {
    std::string HttpVerb;
    std::string Url;
    std::string ContentType;
    std::string Authorization;
    platform::time::DateTime ValidUntilUtc;

    // The reply read as an endpoint: a JSON object whose Url is an https address with a host,
    // whose Authorization is a text without control characters, and whose ValidUntilUtc is an ISO
    // 8601 date. Anything else gives nothing.
    static std::optional<EndpointModel> Parse(std::string_view reply);
};

}  // namespace corvalla::outside::telemetry
