/*
 * Checks that AsList wraps the children of a JSON node, array elements or object members, as views
 * into the same document.
 */
#include <gtest/gtest.h>

#include "shell/savegame/JsonMigrationObjectExtensions.h"

namespace corvalla::shell::savegame {
namespace {

using foundation::savegame::JsonMigrationObject;

TEST(JsonMigrationObjectExtensionsTest, AsListGivesTheElementsInOrderAsViewsAMigrationCanEdit) {
    JsonMigrationObject root(R"({"Version":1,"Data":{"AllRooms":[{"AreaType":1},{"AreaType":3}]}})");

    auto rooms = JsonMigrationObjectExtensions::AsList(root["Data"]["AllRooms"]);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].Get<int>("AreaType"), 1);
    EXPECT_EQ(rooms[1].Get<int>("AreaType"), 3);
    // The edit goes through the list entry but is read from the root, so an entry holding a copy
    // would fail here.
    rooms[1].Set("AreaType", 5);
    EXPECT_EQ(root["Data"]["AllRooms"].Node().dump(), R"([{"AreaType":1},{"AreaType":5}])");

    // An object's members come in document order, each still knowing its own name.
    const auto members = JsonMigrationObjectExtensions::AsList(root);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].MemberName(), "Version");
    EXPECT_EQ(members[1].MemberName(), "Data");
}

}  // namespace
}  // namespace corvalla::shell::savegame
