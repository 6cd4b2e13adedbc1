/*
 * Turns the endpoint service's reply into an EndpointModel, or into nothing. Parse works in
 * stages: nesting depth, JSON syntax, member types, then the address, the token and the date; the
 * first stage that fails ends it with an empty optional. Bad JSON and bad dates are reported by
 * value rather than by exception.
 */
#include "outside/telemetry/EndpointModel.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/BoundedInput.h"

namespace corvalla::outside::telemetry {

namespace {

using platform::time::DateTime;
using platform::time::DateTimeKind;

// "https://host[:port][/path]" with a host made of letters, digits, dots and hyphens (or an
// IPv6 literal in brackets), no credentials, query or fragment, and no control characters.
bool IsSecureAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        // The scheme matches in either case. The cast matters because std::tolower is undefined
        // for negative char values.
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Excludes spaces, control characters and non-ASCII bytes along with the listed signs; an
        // '@' would make the text before it credentials and the text after it the host.
        if (byte <= 0x20 || byte >= 0x7F || c == '?' || c == '#' || c == '@' || c == '\\') {
            return false;
        }
    }
    std::string_view rest = url.substr(scheme.size());
    // With no '/' find returns npos, and substr then takes the whole rest.
    std::string_view authority = rest.substr(0, rest.find('/'));
    std::string_view host = authority;
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos || close == 1) {
            return false;
        }
        // After the bracket the authority must end or go on with a port: in "[::1]:443" the
        // bracket is at 4 and the ':' at 5. Empty brackets were refused above.
        return close + 1 == host.size() || host[close + 1] == ':';
    }
    host = host.substr(0, host.find(':'));
    if (host.empty()) {
        return false;
    }
    for (const char c : host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) {
            return false;
        }
    }
    return true;
}

bool HasControlCharacters(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<EndpointModel> EndpointModel::Parse(std::string_view reply) {
    if (platform::core::BoundedInput::JsonNestsDeeperThan(reply)) {
        return std::nullopt;
    }
    // The false turns exceptions off, so malformed text gives a discarded value instead.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    // A missing or null member reads as an empty text, while one of another type gives nullopt and
    // fails the whole reply. HttpVerb and ContentType may therefore be empty; the other three are
    // refused later if they are.
    const auto text = [&json](const char* key) -> std::optional<std::string> {
        const auto found = json.find(key);
        if (found == json.end() || found->is_null()) {
            return std::string();
        }
        if (!found->is_string()) {
            return std::nullopt;
        }
        return found->get<std::string>();
    };
    EndpointModel model;
    const auto verb = text("HttpVerb");
    const auto url = text("Url");
    const auto contentType = text("ContentType");
    const auto authorization = text("Authorization");
    const auto validUntil = text("ValidUntilUtc");
    if (!verb || !url || !contentType || !authorization || !validUntil) {
        return std::nullopt;
    }
    model.HttpVerb = *verb;
    model.Url = *url;
    while (!model.Url.empty() && model.Url.back() == '/') {
        model.Url.pop_back();
    }
    model.ContentType = *contentType;
    model.Authorization = *authorization;
    if (!IsSecureAddress(model.Url) || model.Authorization.empty() ||
        HasControlCharacters(model.Authorization)) {
        return std::nullopt;
    }
    const auto parsed = DateTime::TryParse(*validUntil);
    if (!parsed) {
        return std::nullopt;
    }
    // A local time is converted, while any other kind keeps its clock time and is only labelled
    // UTC: 12:00 of unspecified kind becomes 12:00 UTC.
    model.ValidUntilUtc = parsed->Kind() == DateTimeKind::Local
                              ? parsed->ToUniversalTime()
                              : DateTime::SpecifyKind(*parsed, DateTimeKind::Utc);
    return model;
}

}  // namespace corvalla::outside::telemetry
