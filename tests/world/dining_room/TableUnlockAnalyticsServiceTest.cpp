/*
 * Checks that each table type sent through the unlock stream becomes one event in the recording
 * SDK, in the order sent. The service receives its disposer through Inject, then subscribes in
 * Initialize. The unlocks are pushed only after both calls, because a plain subject does not
 * replay earlier values to a late subscriber.
 */
#include <gtest/gtest.h>

#include "foundation/lifetime/Disposer.h"
#include "outside/support/RecordingDataPlatformSdk.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/dining_room/TableUnlockAnalyticsService.h"

namespace corvalla::world::dining_room {
namespace {

// Only the unlock stream matters here.
class UnlockStream final : public ITablesUnlockProvider {
public:
    const platform::rx::IReadOnlyReactiveDictionary<TableType, int>& UnlockedTables() const override {
        return tables;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanBuild() const override { return canBuild; }
    platform::rx::Observable<TableType> OnTableUnlocked() const override { return unlocked; }
    int GetUnlockedAmount(TableType) const override { return 0; }
    int GetMaxTableSlots(TableType) const override { return 0; }
    bool HasMaxTables(TableType) const override { return false; }
    double GetUnlockCost(TableType) const override { return 0.0; }

    platform::rx::ReactiveDictionary<TableType, int> tables;
    platform::rx::ReactiveProperty<bool> canBuild{false};
    // Public so that the test can push unlocks with OnNext; they reach whoever subscribed through
    // OnTableUnlocked.
    platform::rx::Subject<TableType> unlocked;
};

TEST(TableUnlockAnalyticsServiceTest, EachTableBoughtIsReportedWithItsType) {
    auto sdk = std::make_shared<outside::testing::RecordingDataPlatformSdk>();
    auto tables = std::make_shared<UnlockStream>();
    auto bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "t");
    TableUnlockAnalyticsService service(sdk, tables);
    service.Inject(bag);
    service.Initialize();
    tables->unlocked.OnNext(TableType::Big);
    tables->unlocked.OnNext(TableType::Small);

    ASSERT_EQ(sdk->events.size(), 2u);
    EXPECT_EQ(sdk->events[0].first, "TableUnlocked");
    // The payload carries the enum's number, not its name: Big was sent first and gives 1, Small
    // gives 0. Renumbering TableType would therefore change the reported data.
    EXPECT_EQ(sdk->events[0].second.dump(), R"({"TableType":1})");
    EXPECT_EQ(sdk->events[1].second.dump(), R"({"TableType":0})");
}

}  // namespace
}  // namespace corvalla::world::dining_room
