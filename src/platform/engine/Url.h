#pragma once

#include <string>
#include <string_view>

namespace corvalla::platform::engine {

// Small helpers for the addresses the game opens and requests.
class Url {
public:
    // Percent-escapes text for a query value: letters, digits and "-._~" stay, a blank becomes
    // "+", every other byte of the UTF-8 text becomes %XX.
    static std::string Escape(std::string_view text);

    // The scheme in lower case ("https"), or nothing when the text does not start with one.
    static std::string Scheme(std::string_view url);

    // The address as it may appear in logs and error texts: scheme, host (with port) and path,
    // without user name, password, query or fragment, which may carry keys and tokens.
    static std::string Redact(std::string_view url);
};

}  // namespace corvalla::platform::engine
