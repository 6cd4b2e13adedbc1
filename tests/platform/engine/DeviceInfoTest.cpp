/*
 * Checks what is reported about the machine and its user: language and locale from environment
 * values, an install id kept in a file, and basic system facts. The tests work in a temporary
 * directory with an in-memory log, so both the stored id and the warnings about it can be
 * inspected.
 */
#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/MemoryLogSink.h"

namespace corvalla::platform::engine {
namespace {

using testing::TempDirectory;

class DeviceInfoTest : public ::testing::Test {
protected:
    // Each call builds a new object over the same id file and log, so two calls stand for two runs
    // of one installation.
    DeviceInfo Make(std::map<std::string, std::string> environment = {}) {
        return DeviceInfo(idFile_, log_, Environment::FromValues(std::move(environment)));
    }

    TempDirectory dir_;
    // Needs dir_ to be declared first. The "data" folder does not exist yet, so storing the id has
    // to create it.
    std::filesystem::path idFile_ = dir_ / "data" / "install-id";
    std::shared_ptr<MemoryLogSink> log_ = std::make_shared<MemoryLogSink>();
};

TEST_F(DeviceInfoTest, LanguageFollowsTheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string language;
        std::string locale;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG, and an empty value counts as unset. Whatever
    // follows "." or "@" is cut off, so "pt_BR.UTF-8" gives the locale "pt_BR" and the language
    // "pt"; C and POSIX name no language and give "en".
    const Case cases[] = {
        {{}, "en", "C"},
        {{{"LANG", "de_DE.UTF-8"}}, "de", "de_DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr", "fr_FR"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "pt_BR.UTF-8"}}, "pt", "pt_BR"},
        {{{"LANG", "C.UTF-8"}}, "en", "C"},
        {{{"LANG", "POSIX"}}, "en", "POSIX"},
        {{{"LANG", "ca_ES@valencia"}}, "ca", "ca_ES"},
        {{{"LC_ALL", ""}, {"LANG", "it_IT"}}, "it", "it_IT"},
    };
    for (const Case& c : cases) {
        DeviceInfo info = Make(c.environment);
        EXPECT_EQ(info.SystemLanguage(), c.language) << c.locale;
        EXPECT_EQ(info.SystemLocale(), c.locale);
    }
}

TEST_F(DeviceInfoTest, InstallIdIsMadeOnceAndKept) {
    std::string first = Make().InstallId();
    EXPECT_EQ(first.size(), 36u);
    // The version digit opens the third group: eight digits, a hyphen, four digits and another
    // hyphen come before it.
    EXPECT_EQ(first[14], '4');  // a random (version 4) id
    EXPECT_EQ(Make().InstallId(), first);
    EXPECT_EQ(FileSystem::ReadAllText(idFile_).Value(), first + "\n");

    // Another installation (another data directory) gets another id.
    TempDirectory other;
    EXPECT_NE(DeviceInfo(other / "install-id", log_, Environment::FromValues({})).InstallId(), first);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(DeviceInfoTest, MalformedInstallIdIsReplaced) {
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(idFile_, "not an id"));
    std::string id = Make().InstallId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(log_->Contains("malformed", LogLevel::Warning));
    // A new object reads the same id back, so the replacement was stored and not just returned.
    EXPECT_EQ(Make().InstallId(), id);
}

TEST_F(DeviceInfoTest, UnstorableInstallIdLastsTheRun) {
    // A plain file takes the place of the id file's folder, so the id cannot be written.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(dir_ / "data", "a file where the folder should be"));
    DeviceInfo info = Make();
    std::string id = info.InstallId();
    EXPECT_EQ(id.size(), 36u);
    // Asks the same object again, since there is no stored id for a new one to read.
    EXPECT_EQ(info.InstallId(), id);
    EXPECT_TRUE(log_->Contains("Install id not stored", LogLevel::Error));
}

TEST_F(DeviceInfoTest, DescribesThisMachine) {
    DeviceInfo info = Make();
    EXPECT_FALSE(info.Model().empty());
    EXPECT_EQ(info.OperatingSystem(), "Linux");
    EXPECT_NE(info.OperatingSystemVersion().find("Linux"), std::string::npos);
    EXPECT_GT(info.SystemMemoryMegabytes(), 0);
    EXPECT_EQ(info.Screen(), (ScreenSize{0, 0}));  // until the window reports its size
#ifdef CORVALLA_DEBUG_BUILD
    EXPECT_TRUE(DeviceInfo::IsDebugBuild());
#else
    EXPECT_FALSE(DeviceInfo::IsDebugBuild());
#endif
}

}  // namespace
}  // namespace corvalla::platform::engine
