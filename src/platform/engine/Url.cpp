/*
 * Escapes text for query strings, reads an address's scheme and cuts an address down to what a log
 * may show. The functions keep no state and work byte by byte with plain ASCII tests, so the
 * process locale has no influence. Redact builds on Scheme, whose non-empty result is exactly as
 * long as the scheme in the input.
 */
#include "platform/engine/Url.h"

namespace corvalla::platform::engine {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // The unsigned cast keeps both table indexes within 0 to 15, since a byte above 0x7F
            // may be negative as a char; 0xC3 gives "%C3".
            auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

std::string Url::Scheme(std::string_view url) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) {
        return {};
    }
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
            return {};
        }
        scheme += Lower(c);
    }
    return scheme;
}

std::string Url::Redact(std::string_view url) {
    std::string scheme = Scheme(url);
    std::string_view rest = scheme.empty() ? url : url.substr(scheme.size() + 1);
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string redacted = scheme.empty() ? std::string() : scheme + ":";
    if (rest.starts_with("//")) {
        std::string_view authorityAndPath = rest.substr(2);
        std::size_t pathStart = authorityAndPath.find('/');
        std::string_view authority = authorityAndPath.substr(0, pathStart);
        std::size_t at = authority.rfind('@');
        if (at != std::string_view::npos) {
            authority = authority.substr(at + 1);
        }
        redacted += "//";
        redacted += authority;
        if (pathStart != std::string_view::npos) {
            redacted += authorityAndPath.substr(pathStart);
        }
        return redacted;
    }
    redacted += rest;
    return redacted;
}

}  // namespace corvalla::platform::engine
