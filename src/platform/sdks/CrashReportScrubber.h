#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvalla::platform::sdks {

// Takes out of a report what must never leave the player's machine: the registered secrets (keys
// and tokens, however they are embedded), anything after "token", "key", "secret", "password" or
// "Bearer", the user name and query of web addresses, IP addresses and mail addresses. Control
// characters become blanks, so one call makes one line.
class CrashReportScrubber {
public:
    static constexpr std::string_view KRedacted = "[redacted]";
    static constexpr std::string_view KAddress = "[address]";

    // Secrets shorter than four characters are ignored: they would blank out ordinary words.
    void AddSecret(std::string secret);
    std::string Scrub(std::string_view text) const;

private:
    std::vector<std::string> secrets_;
};

}  // namespace corvalla::platform::sdks
