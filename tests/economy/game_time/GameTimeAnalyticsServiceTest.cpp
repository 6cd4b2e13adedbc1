/*
 * A stubbed day counter drives the service, and the recorded events show which counts get
 * reported. The starting count and a new day each produce one event, while a repeated count and a
 * change after the bag is disposed produce none.
 */
#include <gtest/gtest.h>

#include "economy/game_time/GameTimeAnalyticsService.h"
#include "economy/support/ClockStub.h"
#include "economy/support/TestBag.h"
#include "outside/support/RecordingDataPlatformSdk.h"

namespace corvalla::economy::game_time {
namespace {

TEST(GameTimeAnalyticsServiceTest, TheDayCountIsReportedAtStartAndOnceForEachNewDay) {
    auto sdk = std::make_shared<outside::testing::RecordingDataPlatformSdk>();
    auto clock = std::make_shared<testing::ClockStub>();
    clock->days.SetValue(4);
    auto bag = testing::MakeBag();
    GameTimeAnalyticsService service(sdk, clock);
    service.Inject(bag);
    service.Initialize();
    // Notifies although the value is unchanged, so the repeat has to be filtered out on the way to
    // the platform.
    clock->days.SetValueAndForceNotify(4);  // the same count again
    clock->days.SetValue(5);
    bag->Dispose();
    clock->days.SetValue(6);  // the scene has ended

    ASSERT_EQ(sdk->events.size(), 2u);
    EXPECT_EQ(sdk->events[0].first, "IngameDayPassed");
    EXPECT_EQ(sdk->events[0].second.dump(), R"({"Days":4})");
    EXPECT_EQ(sdk->events[1].second.dump(), R"({"Days":5})");
}

}  // namespace
}  // namespace corvalla::economy::game_time
