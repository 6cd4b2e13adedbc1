#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/engine/Url.h"
#include "platform/engine/UrlOpener.h"
#include "platform/engine/XdgOpenLauncher.h"

namespace corvalla::platform::engine {
namespace {

using testing::TempDirectory;

class RecordingLauncher final : public IUrlLauncher {
public:
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return succeed;
    }
    std::vector<std::string> launched;
    bool succeed = true;
};

TEST(UrlOpenerTest, OnlyWebAndMailLinksAreOpened) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://corvalla.example/privacy", true},
        {"HTTPS://corvalla.example", true},
        {"http://corvalla.example:8080/terms?lang=en#top", true},
        {"mailto:support@corvalla.example?subject=Hi%20there&body=1%2B1", true},
        {"https://user@corvalla.example/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.corvalla", false},
        {"ftp://corvalla.example/file", false},
        {"/usr/bin/xcalc", false},
        {"--help", false},
        {"corvalla.example/privacy", false},
        {"", false},
        {"https:", false},
        {"https:///path-without-host", false},
        {"https://:443/", false},
        {"http:corvalla.example", false},
        {"mailto:", false},
        {"https://corvalla.example/a b", false},
        {"https://corvalla.example/\nsecond-line", false},
        {std::string("https://corvalla.example/\0x", 27), false},
    };
    for (const Case& c : cases) {
        auto launcher = std::make_shared<RecordingLauncher>();
        auto log = std::make_shared<MemoryLogSink>();
        UrlOpener opener(launcher, log);
        EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
        EXPECT_EQ(opener.OpenUrl(c.url), c.allowed) << c.url;
        EXPECT_EQ(launcher->launched.size(), c.allowed ? 1u : 0u) << c.url;
        if (!c.allowed) {
            EXPECT_TRUE(log->Contains("Refused to open", LogLevel::Warning)) << c.url;
        }
    }
}

TEST(UrlOpenerTest, LogsNeitherQueryNorCredentials) {
    auto launcher = std::make_shared<RecordingLauncher>();
    auto log = std::make_shared<MemoryLogSink>();
    UrlOpener opener(launcher, log);
    EXPECT_TRUE(opener.OpenUrl("https://name:secret-pass@corvalla.example/page?token=abc123"));
    launcher->succeed = false;
    EXPECT_FALSE(opener.OpenUrl("https://corvalla.example/page?token=abc123"));
    EXPECT_TRUE(log->Contains("Couldn't open https://corvalla.example/page", LogLevel::Error));
    EXPECT_FALSE(opener.OpenUrl("file:///home/secret-pass?token=abc123"));
    EXPECT_EQ(log->Text().find("abc123"), std::string::npos);
    EXPECT_EQ(log->Text().find("secret-pass"), std::string::npos);
}

TEST(UrlTest, RedactKeepsSchemeHostAndPath) {
    const std::pair<std::string, std::string> cases[] = {
        {"https://corvalla.example/check?access_key=KEY", "https://corvalla.example/check"},
        {"http://u:p@127.0.0.1:8080/a/b#frag", "http://127.0.0.1:8080/a/b"},
        {"https://corvalla.example", "https://corvalla.example"},
        {"mailto:support@corvalla.example?subject=x", "mailto:support@corvalla.example"},
        {"no scheme?x=1", "no scheme"},
    };
    for (const auto& [url, redacted] : cases) {
        EXPECT_EQ(Url::Redact(url), redacted) << url;
    }
}

TEST(UrlTest, EscapeUsesPlusForBlanksAndPercentCodesForTheRest) {
    EXPECT_EQ(Url::Escape("Hello World"), "Hello+World");
    EXPECT_EQ(Url::Escape("1+1=2&b"), "1%2B1%3D2%26b");
    EXPECT_EQ(Url::Escape("a-b_c.d~e"), "a-b_c.d~e");
    EXPECT_EQ(Url::Escape("caf\xc3\xa9\n"), "caf%C3%A9%0A");
}

TEST(XdgOpenLauncherTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    TempDirectory dir;
    auto script = dir / "fake-open";
    auto record = dir / "arguments";
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(
        script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record.string() + "'\n"));
    ::chmod(script.c_str(), 0755);

    XdgOpenLauncher launcher(script.string());
    const std::string url = "https://corvalla.example/a;touch '" + (dir / "pwned").string() + "'&b=$(id)";
    ASSERT_TRUE(launcher.Launch(url));
    launcher.WaitForChildren();
    EXPECT_EQ(FileSystem::ReadAllLines(record).Value(), (std::vector<std::string>{"1", url}));
    EXPECT_FALSE(FileSystem::Exists(dir / "pwned"));
    EXPECT_EQ(launcher.ReapFinished(), 0u);

    XdgOpenLauncher missing((dir / "no-such-program").string());
    EXPECT_FALSE(missing.Launch("https://corvalla.example"));
}

}  // namespace
}  // namespace corvalla::platform::engine
