/*
 * Checks that the importer takes the start values and the opening hours from the first row of
 * their tables and refuses an hours table without rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/design/DesignTableErrors.h"
#include "world/restaurant/RestaurantImporter.h"

namespace corvalla::world {
namespace {

using shell::design::InitialValuesEntity;
using shell::design::OpeningHoursEntity;

TEST(RestaurantImporterTest, ReadsRowZeroOfBothTablesAndRefusesAnEmptyOne) {
    auto initial = std::make_shared<InitialValuesEntity>();
    // The second row holds other values, so reading the wrong row would show.
    initial->Params = {{150.0, 540}, {999.0, 0}};
    auto hours = std::make_shared<OpeningHoursEntity>();
    hours->Params = {{480, 1320, 470, 1330}};
    const restaurant::RestaurantImporter importer(initial, hours);
    EXPECT_EQ(importer.StartCashAmount(), 150.0);
    EXPECT_EQ(importer.StartAtMinute(), 540.0);
    EXPECT_EQ(importer.OpenAtMinute(), 480);
    EXPECT_EQ(importer.CloseAtMinute(), 1320);
    EXPECT_EQ(importer.EntranceOpensAtMinutes(), 470);
    EXPECT_EQ(importer.EntranceClosesAtMinutes(), 1330);

    // The empty table is refused in the constructor, so a new importer has to be built to see it.
    hours->Params.clear();
    EXPECT_THROW(restaurant::RestaurantImporter(initial, hours), shell::design::DesignTableError);
}

}  // namespace
}  // namespace corvalla::world
