#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../engine/TempDirectory.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/sdks/DesktopAttributionSdk.h"
#include "platform/sdks/DesktopCrashReportingSdk.h"

namespace corvalla::platform::sdks {
namespace {

using engine::testing::TempDirectory;

// A file that cannot be read gives an empty string. A search for missing text would then succeed
// by itself, so each such check needs a partner that expects some text in the same file.
std::string ReadAll(const std::filesystem::path& file) {
    auto text = engine::FileSystem::ReadAllText(file);
    return text ? text.Value() : std::string();
}

class DesktopCrashReportingSdkTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the scrubber already exists. It is
    // shared with every SDK that Make builds.
    DesktopCrashReportingSdkTest() { scrubber_->AddSecret("geo-access-key-77"); }

    // A small maxBytes lets a test fill the file with a line or two.
    std::unique_ptr<DesktopCrashReportingSdk> Make(std::filesystem::path file, std::size_t maxBytes = 4096) {
        return std::make_unique<DesktopCrashReportingSdk>(std::move(file), scrubber_, log_, maxBytes);
    }

    TempDirectory directory_;
    std::shared_ptr<CrashReportScrubber> scrubber_ = std::make_shared<CrashReportScrubber>();
    std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
};

TEST_F(DesktopCrashReportingSdkTest, WritesScrubbedReportsAndLogsToAPrivateFile) {
    // The "reports" folder is not created here, so the SDK has to make it before the first write.
    const auto file = directory_ / "reports" / DesktopCrashReportingSdk::KFileName;
    auto sdk = Make(file);
    std::vector<CrashReportingDependencyStatus> answers;
    sdk->CheckAndFixDependencies([&](CrashReportingDependencyStatus status) { answers.push_back(status); });
    // Checked straight after the call: the answer must come before CheckAndFixDependencies
    // returns, and exactly once.
    EXPECT_EQ(answers, std::vector{CrashReportingDependencyStatus::Available});
    EXPECT_EQ(sdk->UseNamedApp("Development"), "Development");

    sdk->Log("geolocation asked for 198.51.100.23 with geo-access-key-77");
    // The line break becomes a space so that a report stays on one line, and the token's value is
    // cut out without harming the quote and brace after it.
    sdk->RecordNonFatal("Publish failed\nagain", "{\"what\": \"token=abc123\"}");

    const std::string text = ReadAll(file);
    EXPECT_NE(text.find("[Development] log: geolocation asked for [address] with [redacted]\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("non-fatal: Publish failed again | {\"what\": \"token=[redacted]\"}\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("198.51.100.23"), std::string::npos);
    EXPECT_EQ(text.find("geo-access-key-77"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask leaves just the permission bits; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(DesktopCrashReportingSdkTest, MovesAFullFileAsideAndStartsANewOne) {
    const auto file = directory_ / DesktopCrashReportingSdk::KFileName;
    // The messages have 28 and 39 characters. With what the SDK writes around them they do not fit
    // into 120 bytes together, so the second one moves the first to the ".1" file and starts
    // afresh.
    auto sdk = Make(file, 120);
    sdk->Log("first line of the older file");
    sdk->Log("second line, too long for the same file");
    EXPECT_NE(ReadAll(file.string() + ".1").find("first line"), std::string::npos);
    EXPECT_NE(ReadAll(file).find("second line"), std::string::npos);
    EXPECT_EQ(ReadAll(file).find("first line"), std::string::npos);
}

TEST_F(DesktopCrashReportingSdkTest, AFileThatCannotBeWrittenIsLoggedOnce) {
    // A plain file stands where the folder should be, so the folder cannot be created, whatever
    // rights the test runs with.
    engine::FileSystem::WriteAllTextAtomic(directory_ / "blocker", "a file where a folder should be");
    auto sdk = Make(directory_ / "blocker" / DesktopCrashReportingSdk::KFileName);
    sdk->Log("one");
    sdk->RecordNonFatal("two", "");
    // Both writes fail, but only the first is reported; otherwise a broken path would fill the log
    // with one error per message.
    ASSERT_EQ(log_->Lines().size(), 1U);
    EXPECT_EQ(log_->Lines()[0].level, engine::LogLevel::Error);
}

// Copies the JSON into strings of its own, since a string_view need not stay valid after the
// callback. The other callbacks are ignored.
class RecordingListener final : public IAttributionListener {
public:
    void OnConversionDataSuccess(std::string_view json) override { conversions.emplace_back(json); }
    void OnConversionDataFail(std::string_view) override {}
    void OnAppOpenAttribution(std::string_view) override {}
    void OnAppOpenAttributionFailure(std::string_view) override {}
    std::vector<std::string> conversions;
};

TEST(DesktopAttributionSdkTest, AnswersOrganicWithAnIdMadeFromTheInstallId) {
    auto log = std::make_shared<engine::MemoryLogSink>();
    const std::string installId = "3f2b8c1e-0d4a-4f6b-9c7e-5a1d2e3f4b6c";
    DesktopAttributionSdk sdk(installId, log);
    auto listener = std::make_shared<RecordingListener>();
    sdk.Start();  // before Initialize: nobody to answer
    sdk.Initialize("dev-key", "", listener);
    sdk.Start();

    // One answer for two starts: the early Start is neither answered nor kept for later.
    ASSERT_EQ(listener->conversions.size(), 1U);
    const auto data = nlohmann::json::parse(listener->conversions[0]);
    EXPECT_EQ(data.at("af_status"), "Organic");
    const std::string id = data.at("attribution_id");
    // The id is a fixed function of the install id, so it stays the same between runs and differs
    // between installs, yet the install id cannot be read in it. It is 24 characters long: the 8
    // of "desktop-" and 16 more.
    EXPECT_EQ(id, DesktopAttributionSdk::AttributionIdFor(installId));
    EXPECT_NE(id, DesktopAttributionSdk::AttributionIdFor("another install"));
    EXPECT_EQ(id.find(installId), std::string::npos);
    EXPECT_EQ(id.size(), std::string("desktop-").size() + 16);
}

}  // namespace
}  // namespace corvalla::platform::sdks
