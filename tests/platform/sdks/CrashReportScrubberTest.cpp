/*
 * Feeds sample texts through CrashReportScrubber and compares the whole result, so both what is
 * removed and what must stay are fixed. Each case gets a new scrubber with the same two registered
 * secrets, which keeps the cases independent of each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdks/CrashReportScrubber.h"

namespace corvalla::platform::sdks {
namespace {

struct ScrubCase {
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // letters, digits or underscores.
    const char* name;
    std::string input;
    std::string expected;
};

class CrashReportScrubberTest : public ::testing::TestWithParam<ScrubCase> {};

TEST_P(CrashReportScrubberTest, TakesOutWhatMustNotLeaveTheMachine) {
    CrashReportScrubber scrubber;
    scrubber.AddSecret("hub-token-4f9a");
    scrubber.AddSecret("abc");  // too short to be told from ordinary words
    EXPECT_EQ(scrubber.Scrub(GetParam().input), GetParam().expected);
}

// The expected texts also fix where a match ends. A registered secret is replaced even inside a
// longer word, while the value of a key stops at "&" or the closing quote. 12:30:45 must not pass
// for an IPv6 address. A web address keeps its host and path but loses user, query and fragment.
// Each control character becomes one space, so "\r\t" leaves two.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrashReportScrubberTest,
    ::testing::Values(
        ScrubCase{"PlainTextStays", "Table 3 could not be unlocked: abc at 12:30:45",
                  "Table 3 could not be unlocked: abc at 12:30:45"},
        ScrubCase{"RegisteredSecretAnywhere", "sent xhub-token-4f9ay twice", "sent x[redacted]y twice"},
        ScrubCase{"KeyValuePairs", R"(accessKey=s3cr3t&x=1 "hub_token": "zz9" password: hunter2)",
                  R"(accessKey=[redacted]&x=1 "hub_token": "[redacted]" password: [redacted])"},
        ScrubCase{"BearerHeader", "Authorization: Bearer eyJhbGciOi.x-y", "Authorization: Bearer [redacted]"},
        ScrubCase{"AddressQueryAndUser", "GET https://me:pw@hub.example.com/v1/events?code=123#x failed",
                  "GET https://hub.example.com/v1/events failed"},
        ScrubCase{"IpAddresses", "reply from 203.0.113.7 and 2001:db8:85a3:0:0:8a2e:370:7334 and fe80::1",
                  "reply from [address] and [address] and [address]"},
        ScrubCase{"MailAddress", "sent by player.one@example.org", "sent by [address]"},
        ScrubCase{"ControlCharactersMakeOneLine", "first\nsecond\r\tthird\x1b[31m",
                  "first second  third [31m"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvalla::platform::sdks
