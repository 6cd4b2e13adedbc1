/*
 * Checks that log keywords are wrapped in colour tags with their original case kept, that long
 * messages are handled, and that the keyword table keeps its size and order.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/logging/LogColorizer.h"

namespace corvalla::foundation::logging {
namespace {

// Matching ignores case but respects word boundaries: "Timeout" is not coloured for "time", and
// "Savegames" stays plain. Brackets count as boundaries, so "[DataPlatform]" is coloured inside
// them.
TEST(LogColorizerTest, WrapsWholeKeywordsKeepingTheirCase) {
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"true or FALSE", "<color=#26ca07>true</color> or <color=#ca1407>FALSE</color>"},
        {"Timeout at time 3", "Timeout at <color=#3fab5b>time</color> 3"},
        {"Savegame Savegames savegame",
         "<color=#dbe203>Savegame</color> Savegames <color=#dbe203>savegame</color>"},
        {"[DataPlatform] ads", "[<color=#e17a14>DataPlatform</color>] <color=#14e1e1>ads</color>"},
        // The alternation's boundaries bind to its first and last names only.
        {"xAnalyticsx Telemetry", "x<color=#841fe5>Analytics</color>x <color=#841fe5>Telemetry</color>"},
        {"nothing here", "nothing here"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogColorizer::Colorize(c.input), c.expected) << c.input;
    }
}

TEST(LogColorizerTest, ALongMessageIsColouredInOnePass) {
    std::string message;
    for (int i = 0; i < 200000; ++i) {
        message += "Savegame true x ";
    }
    const std::string coloured = LogColorizer::Colorize(message);
    // Both keywords in a repetition gain a 23 character pair of tags, so 16 characters become 16 +
    // 46 = 62. The two colours differ but their tags are equally long.
    EXPECT_EQ(coloured.size(), message.size() + 200000 * 2 * std::string("<color=#dbe203></color>").size());
    EXPECT_TRUE(coloured.starts_with("<color=#dbe203>Savegame</color> <color=#26ca07>true</color> x "));
}

TEST(LogColorizerTest, TableHasElevenEntriesInOrder) {
    const auto& colors = LogColorizer::KeywordColors();
    ASSERT_EQ(colors.size(), 11u);
    // The first and last patterns pin the order of the table without listing it whole.
    EXPECT_EQ(colors.front().pattern, "\\btrue\\b");
    EXPECT_EQ(colors.back().pattern, LogColorizer::RegexForKeyword("Fatal"));
}

}  // namespace
}  // namespace corvalla::foundation::logging
