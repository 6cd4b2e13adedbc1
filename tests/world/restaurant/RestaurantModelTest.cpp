/*
 * Moves a restaurant through chosen minutes of a day and checks whether it is open, whether its
 * entrance is open and whether it can receive guests. Hours and host shifts are written into the
 * design tables before the world is built; each SetTime then updates the published flags.
 * Receiving guests takes both an open restaurant and a host at work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/WorldTestSupport.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::restaurant {
namespace {

// Opens 8:00 to 22:00; the door shows closed from 22:00 to 23:00; the hosts work 10:00 to 22:10.
class RestaurantModelTest : public ::testing::Test {
protected:
    // The row reads open, close, entrance opens, entrance closes. By default the entrance closes
    // at 1320 and opens at 1380, so it is shut only between the two.
    void Build(int entranceOpensAt = 1380) {
        world.Design<shell::design::OpeningHoursEntity>().Params = {{480, 1320, entranceOpensAt, 1320}};
        for (auto& row : world.Design<shell::design::AreaStaffEntity>().Params) {
            if (row.StaffType == static_cast<int>(economy::staff::StaffType::Host)) {
                row.StartShiftAtMinute = 600;
                row.EndShiftAtMinute = 1330;
            }
        }
        world.Build();
        restaurant = world.Get<IRestaurantProvider>();
    }

    testing::WorldTestContext world;
    std::shared_ptr<IRestaurantProvider> restaurant;
};

TEST_F(RestaurantModelTest, HoursAndAdmissionAcrossADay) {
    Build();
    struct Case {
        double minute;
        bool open;
        bool entranceOpen;
        bool canReceiveGuests;
    };
    // Both ends of the opening hours are exclusive: 480 and 1320 count as closed, 481 and 1319 as
    // open. At 481 no host is at work yet; at 1320 the host still is, but the restaurant has
    // closed, so neither minute admits guests.
    for (const Case& c :
         {Case{0, false, true, false}, Case{480, false, true, false}, Case{481, true, true, false},
          Case{600, true, true, true}, Case{1319, true, true, true}, Case{1320, false, true, false},
          Case{1321, false, false, false}, Case{1380, false, true, false}}) {
        world.SetTime(c.minute);
        EXPECT_EQ(restaurant->IsOpen().Value(), c.open) << c.minute;
        EXPECT_EQ(restaurant->IsEntranceOpen().Value(), c.entranceOpen) << c.minute;
        EXPECT_EQ(restaurant->CanReceiveGuests().Value(), c.canReceiveGuests) << c.minute;
    }
    EXPECT_EQ(restaurant->OpenMinutes(), 840);
    EXPECT_EQ(world.Views().DoorSprite(), "DoorOpen");
}

TEST_F(RestaurantModelTest, FlagsPublishChangesOnlyAndGiveLateSubscribersTheCurrentValue) {
    Build();
    world.SetTime(500);
    std::vector<bool> open;
    std::vector<bool> admission;
    auto a = restaurant->IsOpen().Subscribe([&](bool value) { open.push_back(value); });
    auto b = restaurant->CanReceiveGuests().Subscribe([&](bool value) { admission.push_back(value); });

    world.SetTime(501);   // open either way: nothing
    world.SetTime(600);   // the host's shift starts while open
    world.SetTime(1320);  // closing, the host still at work

    // The first entry of each list is the value at minute 500, delivered on subscribing.
    EXPECT_EQ(open, (std::vector<bool>{true, false}));
    EXPECT_EQ(admission, (std::vector<bool>{false, true, false}));
    a->Dispose();
    b->Dispose();
}

TEST_F(RestaurantModelTest, AnEntranceWindowAcrossMidnightNeverClosesTheDoor) {
    // The door would be shut after 1320 and before 360, and no single minute is both.
    Build(/*entranceOpensAt=*/360);
    for (double minute : {0.0, 100.0, 1321.0, 1439.0}) {
        world.SetTime(minute);
        EXPECT_TRUE(restaurant->IsEntranceOpen().Value()) << minute;
    }
}

TEST_F(RestaurantModelTest, OpeningHoursDoNotWrapOverMidnight) {
    // Written here because Build() would put its own hours over these. No minute is both after
    // 1320 and before 120, and the length is a plain difference: 120 - 1320 = -1200.
    world.Design<shell::design::OpeningHoursEntity>().Params = {{1320, 120, 0, 0}};
    world.Build();
    auto restaurantHours = world.Get<IRestaurantProvider>();
    for (double minute : {0.0, 60.0, 1321.0, 1439.0}) {
        world.SetTime(minute);
        EXPECT_FALSE(restaurantHours->IsOpen().Value()) << minute;
    }
    EXPECT_EQ(restaurantHours->OpenMinutes(), -1200);
}

}  // namespace
}  // namespace corvalla::world::restaurant
