/*
 * Rewrites a private copy of a report in three passes: control characters become blanks,
 * registered secrets are replaced literally, and then each pattern rule works on what the rule
 * before it left. Later patterns see earlier output, so the order of the rules is part of the
 * result. Secrets belong to the instance, while the compiled rules are built on first use and
 * shared by all instances.
 */
#include "platform/sdks/CrashReportScrubber.h"

#include <regex>

namespace corvalla::platform::sdks {
namespace {

constexpr std::size_t KMinSecretLength = 4;

struct Rule {
    std::regex pattern;
    std::string replacement;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = [] {
        const auto flags = std::regex::ECMAScript | std::regex::icase;
        std::vector<Rule> made;
        // accessKey=..., "hub_token": "...", password: ...
        made.push_back(
            {std::regex(
                 R"(\b([A-Za-z_]*(?:token|key|secret|password|passwd))(["']?\s*[:=]\s*["']?)([^\s"'&,;}]+))",
                 flags),
             "$1$2[redacted]"});
        made.push_back({std::regex(R"(\b(bearer|basic)\s+[A-Za-z0-9._~+/=-]+)", flags), "$1 [redacted]"});
        // Web addresses keep scheme, host and path; user, query and fragment go.
        made.push_back(
            {std::regex(R"(([A-Za-z][A-Za-z0-9+.-]*://)(?:[^/\s?#@]*@)?([^\s?#]*)[?#][^\s]*)", flags),
             "$1$2"});
        made.push_back({std::regex(R"(([A-Za-z][A-Za-z0-9+.-]*://)[^/\s?#@]*@)", flags), "$1"});
        made.push_back({std::regex(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})", flags), "[address]"});
        made.push_back({std::regex(R"(\b(?:\d{1,3}\.){3}\d{1,3}\b)", flags), "[address]"});
        made.push_back({std::regex(R"(\b(?:[0-9A-F]{1,4}:){5,7}[0-9A-F]{1,4}\b)", flags), "[address]"});
        // The shortened form, in which "::" stands for a run of zero groups: "fe80::1" and "::1"
        // match here but not above, where six to eight groups are needed.
        made.push_back(
            {std::regex(R"((?:\b[0-9A-F]{1,4})?(?::[0-9A-F]{1,4})*::(?:[0-9A-F]{1,4}:)*[0-9A-F]{1,4}\b)",
                        flags),
             "[address]"});
        return made;
    }();
    return rules;
}

// The search resumes behind the inserted text, so a secret such as "redacted", which the
// replacement contains, does not loop forever. An empty search text would match everywhere without
// end; the minimum length in AddSecret rules that out.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

void CrashReportScrubber::AddSecret(std::string secret) {
    if (secret.size() >= KMinSecretLength) {
        secrets_.push_back(std::move(secret));
    }
}

std::string CrashReportScrubber::Scrub(std::string_view text) const {
    std::string scrubbed(text);
    for (char& c : scrubbed) {
        // Where char is signed, the bytes of non-ASCII UTF-8 text are negative; without the cast
        // they would count as below 0x20 and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = ' ';
        }
    }
    // Secrets first: the patterns below could cut one in half and leave the rest readable.
    for (const auto& secret : secrets_) {
        ReplaceAll(scrubbed, secret, KRedacted);
    }
    for (const auto& rule : Rules()) {
        scrubbed = std::regex_replace(scrubbed, rule.pattern, rule.replacement);
    }
    return scrubbed;
}

}  // namespace corvalla::platform::sdks
