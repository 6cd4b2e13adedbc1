/*
 * Checks that room rows are found by their area and not by position, and that an area without a
 * row or with two rows is refused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/design/DesignTableErrors.h"
#include "world/rooms/RoomUnlockImporter.h"

namespace corvalla::world {
namespace {

using shell::design::RoomsEntity;

TEST(RoomUnlockImporterTest, RowsAreKeyedByAreaInAnyOrderEachOnce) {
    auto rooms = std::make_shared<RoomsEntity>();
    rooms->Params = {{3, 0.0, true}, {8, 2500.0, false}};
    const rooms::RoomUnlockImporter importer(rooms);
    EXPECT_TRUE(importer.StartUnlocked(AreaType::Kitchen));
    EXPECT_EQ(importer.GetUnlockCost(AreaType::Bathroom), 2500.0);
    EXPECT_THROW(importer.StartUnlocked(AreaType::Lobby), shell::design::KeyNotFoundError);

    rooms->Params.push_back({3, 10.0, false});
    // The second row for area 3 is refused even though its values differ. The braces matter: with
    // parentheses the statement would declare a variable named rooms.
    EXPECT_THROW(rooms::RoomUnlockImporter{rooms}, shell::design::DuplicateKeyError);
}

}  // namespace
}  // namespace corvalla::world
