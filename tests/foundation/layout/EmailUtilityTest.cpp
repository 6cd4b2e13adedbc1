/*
 * Tests the making of mailto links. Subject and body are percent-encoded and put behind the
 * address, and the finished link goes through a UrlOpener to a launcher that records it. The
 * encoding has to suit mail programs, which is why a blank becomes %20 and not a plus sign.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/layout/EmailUtility.h"
#include "platform/engine/MemoryLogSink.h"

namespace corvalla::foundation::layout {
namespace {

using platform::engine::IUrlLauncher;
using platform::engine::MemoryLogSink;
using platform::engine::UrlOpener;

class RecordingLauncher final : public IUrlLauncher {
public:
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return true;
    }
    std::vector<std::string> launched;
};

TEST(EmailUtilityTest, EscapesSubjectAndBodyForMailPrograms) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Letters, digits and - . _ ~ stay as they are. Other characters are encoded byte by byte, so
    // the two UTF-8 bytes of an accented e become %C3%A9, and & ? = # cannot be mistaken for parts
    // of the link.
    const Case cases[] = {
        {"Feedback about the game", "Feedback%20about%20the%20game"},
        {"1+1", "1%2B1"},  // a plus sign is never a blank
        {"a-b.c_d~e", "a-b.c_d~e"},
        {"cash & stars?=#", "cash%20%26%20stars%3F%3D%23"},
        {"line one\nline two", "line%20one%0Aline%20two"},
        {"Caf\xC3\xA9", "Caf%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmailUtility::Escape(c.text), c.expected) << c.text;
    }
}

TEST(EmailUtilityTest, SendEmailOpensTheMailtoLink) {
    auto launcher = std::make_shared<RecordingLauncher>();
    auto opener = std::make_shared<UrlOpener>(launcher, std::make_shared<MemoryLogSink>());
    EmailUtility email(opener);

    // The address goes in unescaped and keeps its @, while the colon, blank, line break and plus
    // sign of the body are encoded.
    EXPECT_TRUE(email.SendEmail("support@corvalla.example", "Hi there", "Device: Linux\n1+1"));
    ASSERT_EQ(launcher->launched.size(), 1u);
    EXPECT_EQ(launcher->launched[0],
              "mailto:support@corvalla.example?subject=Hi%20there&body=Device%3A%20Linux%0A1%2B1");
}

}  // namespace
}  // namespace corvalla::foundation::layout
