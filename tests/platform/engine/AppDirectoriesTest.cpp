/*
 * Checks how the data and config directories follow from environment values given as a map, and
 * how an override replaces them.
 */
#include <gtest/gtest.h>

#include "platform/engine/AppDirectories.h"

namespace corvalla::platform::engine {
namespace {

TEST(AppDirectoriesTest, ResolvesFromTheEnvironment) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::filesystem::path> dataDirOverride;
        std::string data;
        std::string config;
    };
    // The base directories come from the XDG values or else from HOME, with "corvalla" appended.
    // In the last row the override beats XDG_DATA_HOME, is taken as it is, without that suffix,
    // and serves as config directory too.
    const Case cases[] = {
        {{{"HOME", "/home/ana"}}, {}, "/home/ana/.local/share/corvalla", "/home/ana/.config/corvalla"},
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/conf"}},
         {},
         "/data/corvalla",
         "/conf/corvalla"},
        // Empty and relative XDG values are ignored.
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "relative/conf"}},
         {},
         "/home/ana/.local/share/corvalla",
         "/home/ana/.config/corvalla"},
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data"}}, "/tmp/run-1", "/tmp/run-1", "/tmp/run-1"},
    };
    for (const Case& c : cases) {
        AppDirectories dirs =
            AppDirectories::Resolve(Environment::FromValues(c.environment), c.dataDirOverride);
        EXPECT_EQ(dirs.DataDirectory(), c.data);
        EXPECT_EQ(dirs.ConfigDirectory(), c.config);
        EXPECT_EQ(dirs.PreferencesFile(), std::filesystem::path(c.config) / "preferences.json");
    }
}

TEST(AppDirectoriesTest, WithoutHomeStillGivesAnAbsoluteDirectory) {
    AppDirectories dirs = AppDirectories::Resolve(Environment::FromValues({}));
    // Only what must hold is checked, an absolute path ending in "corvalla"; the fallback parent
    // is left open.
    EXPECT_TRUE(dirs.DataDirectory().is_absolute());
    EXPECT_EQ(dirs.DataDirectory().filename(), "corvalla");
}

TEST(AppDirectoriesTest, RelativeOverrideBecomesAbsolute) {
    AppDirectories dirs =
        AppDirectories::Resolve(Environment::FromValues({}), std::filesystem::path("saves/dev"));
    // The expected path is built from the current directory, so the test passes wherever it is run
    // from.
    EXPECT_EQ(dirs.DataDirectory(), std::filesystem::current_path() / "saves/dev");
}

}  // namespace
}  // namespace corvalla::platform::engine
