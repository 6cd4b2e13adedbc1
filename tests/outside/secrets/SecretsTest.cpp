/*
 * Checks how Secrets::Load reads a secrets file from disk: which files it accepts, which it
 * refuses, and what it logs about them. Each test gets its own temporary folder, writes a file
 * with a chosen content and mode, loads it, and then inspects both the resulting Secrets and the
 * captured log. A file that is refused or absent has to give an unconfigured object with empty
 * values, and secret values must stay out of the log. The last test covers only the default path
 * and touches no file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "outside/secrets/SecretKeys.h"
#include "outside/secrets/Secrets.h"
#include "outside/support/CapturingLogger.h"
#include "platform/engine/Environment.h"

namespace corvalla::outside::secrets {
namespace {

namespace fs = std::filesystem;
using foundation::logging::LogLevel;

// Distinctive on purpose: a search of the log for it can match only if the content was quoted.
constexpr const char* kSecretValue = "s3cr3t-value-9f2";

class SecretsTest : public ::testing::Test {
protected:
    // Process id and test name keep runs in parallel apart, and remove_all clears what an aborted
    // run with the same id left behind. The file itself is not created, so a test that never
    // writes sees a missing one.
    SecretsTest() {
        folder =
            fs::temp_directory_path() / ("corvalla-secrets-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "secrets.json";
    }
    ~SecretsTest() override { fs::remove_all(folder); }

    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // mode changes. The mode is set explicitly because the umask would otherwise decide part of
    // it.
    void Write(const std::string& text, mode_t mode = 0600) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        ::chmod(file.c_str(), mode);
    }

    fs::path folder;
    fs::path file;
    testing::CapturingLogger logger;
};

TEST_F(SecretsTest, AnOwnerOnlyFileIsMergedOverEmptyDefaults) {
    Write(std::string(R"({"Ads.GameId": ")") + kSecretValue + R"(", "Extra.Key": "x"})");
    const Secrets secrets = Secrets::Load(file, logger);

    EXPECT_TRUE(secrets.IsConfigured());
    EXPECT_EQ(secrets.Get(SecretKeys::KAdNetworkGameId), kSecretValue);
    EXPECT_EQ(secrets.Get("Extra.Key"), "x") << "keys the game does not know yet are kept";
    EXPECT_EQ(secrets.Get(SecretKeys::KGeolocationAccessKey), "") << "unset keys are empty";
    EXPECT_EQ(secrets.Get("Never.Named"), "");
    EXPECT_TRUE(logger.entries.empty());
}

TEST_F(SecretsTest, WithoutAFileNothingIsConfiguredAndOneInformationLineSaysSo) {
    const Secrets secrets = Secrets::Load(file, logger);
    EXPECT_FALSE(secrets.IsConfigured());
    EXPECT_EQ(secrets.Get(SecretKeys::KAdNetworkGameId), "");
    // A missing file is a normal state, so it is reported as Information, unlike a file that
    // exists and is refused.
    ASSERT_EQ(logger.entries.size(), 1u);
    EXPECT_EQ(logger.entries[0].level, LogLevel::Information);
    EXPECT_NE(logger.entries[0].message.find(file.string()), std::string::npos);
}

// Every refused file counts as none, logs one Error naming the file and its reason, and never
// quotes the secret it holds.
TEST_F(SecretsTest, AnUntrustworthyOrBrokenFileIsRefusedWithoutQuotingItsContent) {
    const std::string secret = kSecretValue;
    // make puts the bad file in place and runs only inside the loop, after the cleanup; reason is
    // a fragment that the logged message must contain.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // Where the mode is not the point, Write() uses 0600, so only the named defect can cause the
    // refusal. The oversized text has 6 characters before and 2 after a value of MaxFileBytes,
    // which makes it 8 bytes over the limit while still being valid JSON.
    const Case cases[] = {
        {"readable by the group", [&] { Write(R"({"Ads.GameId":")" + secret + "\"}", 0640); }, "mode 0640"},
        {"readable by everyone", [&] { Write(R"({"Ads.GameId":")" + secret + "\"}", 0644); }, "mode 0644"},
        {"not JSON", [&] { Write(R"({"Ads.GameId":")" + secret + "\" oops"); }, "not valid JSON"},
        {"an array", [&] { Write(R"([")" + secret + "\"]"); }, "not a JSON object"},
        {"too large", [&] { Write("{\"k\":\"" + std::string(Secrets::MaxFileBytes, 'a') + "\"}"); },
         "larger than"},
        {"a directory", [&] { fs::create_directory(file); }, "not a regular file"},
        {"a symbolic link",
         [&] {
             // The target would be accepted if loaded directly, being valid JSON with mode 0600,
             // so the refusal has to come from the link.
             const fs::path target = folder / "elsewhere.json";
             std::ofstream(target) << R"({"Ads.GameId":")" + secret + "\"}";
             ::chmod(target.c_str(), 0600);
             fs::create_symlink(target, file);
         },
         "symbolic link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes whatever the previous case left, be it a file, a directory or a link; for a link
        // only the link goes, not its target.
        fs::remove_all(file);
        logger.entries.clear();
        c.make();

        const Secrets secrets = Secrets::Load(file, logger);

        EXPECT_FALSE(secrets.IsConfigured());
        EXPECT_EQ(secrets.Get(SecretKeys::KAdNetworkGameId), "");
        // ASSERT, since the checks below index the first entry.
        ASSERT_EQ(logger.entries.size(), 1u);
        EXPECT_EQ(logger.entries[0].level, LogLevel::Error);
        EXPECT_NE(logger.entries[0].message.find(file.string()), std::string::npos);
        EXPECT_NE(logger.entries[0].message.find(c.reason), std::string::npos) << logger.entries[0].message;
        EXPECT_FALSE(logger.Mentions(secret));
    }
}

// The number is skipped and reported by its key alone, as its value might be a secret as well. One
// bad member does not make the whole file count as refused.
TEST_F(SecretsTest, AMemberThatIsNotATextIsSkippedByItsKeyAndTheRestIsKept) {
    Write(std::string(R"({"Ads.GameId": ")") + kSecretValue + R"(", "CrashReporting.Key": 12345678})");
    const Secrets secrets = Secrets::Load(file, logger);

    EXPECT_TRUE(secrets.IsConfigured());
    EXPECT_EQ(secrets.Get(SecretKeys::KAdNetworkGameId), kSecretValue);
    EXPECT_EQ(secrets.Get(SecretKeys::KCrashReportingKey), "");
    ASSERT_EQ(logger.Count(LogLevel::Error), 1u);
    EXPECT_NE(logger.entries[0].message.find("CrashReporting.Key"), std::string::npos);
    EXPECT_FALSE(logger.Mentions("12345678"));
}

// With both variables set, XDG_CONFIG_HOME wins; with HOME alone, ".config" is inserted below it.
// The variables are passed in as values, so the result does not depend on who runs the test.
TEST(SecretsPathTest, TheFileSitsInTheXdgConfigFolderOrTheHomeConfigFolder) {
    using platform::engine::Environment;
    EXPECT_EQ(
        Secrets::DefaultPath(Environment::FromValues({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/p"}})),
        fs::path("/x/cfg/corvalla/secrets.json"));
    EXPECT_EQ(Secrets::DefaultPath(Environment::FromValues({{"HOME", "/home/p"}})),
              fs::path("/home/p/.config/corvalla/secrets.json"));
}

}  // namespace
}  // namespace corvalla::outside::secrets
