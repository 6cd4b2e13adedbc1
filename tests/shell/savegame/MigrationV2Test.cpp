#include <gtest/gtest.h>

#include <string>

#include "shell/savegame/MigrationV2.h"

namespace corvalla::shell::savegame {
namespace {

using foundation::savegame::JsonMigrationObject;

// MigrationV2 is the pattern for the first migration, not one yet: all it promises is its number
// and the "Data" view handed back as it came.
TEST(MigrationV2Test, ThePatternForTheFirstMigrationIsNumberedTwoAndHandsTheDataBackUntouched) {
    JsonMigrationObject root(R"({"Version":1,"Data":{"Cash":{"Cash":12.5},"AllRooms":[{"AreaType":1}]}})");
    const std::string before = root.ToString();
    MigrationV2 migration;
    EXPECT_EQ(migration.Number(), 2);

    auto data = migration.Migrate(root["Data"]);
    EXPECT_EQ(root.ToString(), before);
    EXPECT_EQ(data.ToString(), root["Data"].ToString());
    // The view it hands back is the one it was given, not a copy: an edit through it reaches the document.
    data.Set("Cash", 0);
    EXPECT_EQ(root["Data"]["Cash"].Node().dump(), "0");
}

}  // namespace
}  // namespace corvalla::shell::savegame
