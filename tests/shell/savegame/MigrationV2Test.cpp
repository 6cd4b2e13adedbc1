#include <gtest/gtest.h>

#include "shell/savegame/JsonMigrationObjectExtensions.h"
#include "shell/savegame/MigrationV2.h"

namespace corvalla::shell::savegame {
namespace {

using foundation::savegame::JsonMigrationObject;

TEST(MigrationV2Test, MigratesToTwoAndHandsTheDataOnAndListsWalkInOrder) {
    JsonMigrationObject root(R"({"Version":1,"Data":{"AllRooms":[{"AreaType":1},{"AreaType":3}]}})");
    MigrationV2 migration;
    EXPECT_EQ(migration.Number(), 2);
    const auto data = migration.Migrate(root["Data"]);
    EXPECT_EQ(data.ToString(), root["Data"].ToString());

    // A migration can edit list elements through the views AsList gives.
    auto rooms = JsonMigrationObjectExtensions::AsList(data["AllRooms"]);
    ASSERT_EQ(rooms.size(), 2u);
    rooms[1].Set("AreaType", 5);
    EXPECT_EQ(root["Data"]["AllRooms"].Node().dump(), R"([{"AreaType":1},{"AreaType":5}])");
}

}  // namespace
}  // namespace corvalla::shell::savegame
