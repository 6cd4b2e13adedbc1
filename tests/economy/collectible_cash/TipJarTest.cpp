#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "economy/collectible_cash/CollectibleCashController.h"
#include "economy/collectible_cash/CollectibleCashImporter.h"
#include "economy/collectible_cash/CollectibleCashModel.h"
#include "economy/collectible_cash/HeadlessCollectibleCashView.h"
#include "economy/support/TestBag.h"
#include "economy/support/WorldFakes.h"
#include "platform/rx/ManualScheduler.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::economy::collectible_cash {
namespace {

using namespace std::chrono_literals;
using world::dining_room::TableType;

class DiningRoomFake final : public world::dining_room::IDiningRoomProvider {
public:
    const std::vector<std::shared_ptr<world::dining_room::TableBundle>>& TableBundles() const override {
        return bundles;
    }
    const std::map<TableType, std::vector<std::shared_ptr<world::dining_room::TableBundle>>>&
    TableBundlesByType() const override {
        return byType;
    }
    const std::map<TableType, int>& UnlockedTableCounts() const override { return counts; }

    std::vector<std::shared_ptr<world::dining_room::TableBundle>> bundles;
    std::map<TableType, std::vector<std::shared_ptr<world::dining_room::TableBundle>>> byType;
    std::map<TableType, int> counts{{TableType::Small, 2}, {TableType::Big, 1}};
};

class TablesInServiceFake final : public world::dining_room::ITableInteractionResolver {
public:
    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::Table;
    }
    bool TryFindInteraction(int, std::shared_ptr<world::interactions::IInteractionProvider>&) override {
        return false;
    }
    const std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>>& GetAllInteractions()
        const override {
        return none;
    }
    bool IsAnyInteractionOccupied() const override { return inService; }

    std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>> none;
    bool inService = true;
};

class CashGainRecorder final : public cash_gain::ICashGainModifier {
public:
    void GainCashAmount(double amount) override { payments.push_back({amount, false}); }
    void GainCashAmount(double amount, const platform::core::Vector3&) override {
        payments.push_back({amount, true});
    }
    std::vector<std::pair<double, bool>> payments;
};

class DataFake final : public ICollectibleCashData {
public:
    double TapJarIntervalSeconds() const override { return 15; }
    double TapJarCashFactor() const override { return 2; }
    double MaxCashAmount() const override { return 100; }
};

// Factor 2, two small tables and a big one unlocked, a cap of 100, a tick every 15 s.
class TipJarTest : public ::testing::Test {
protected:
    TipJarTest() {
        model = std::make_shared<CollectibleCashModel>(std::make_shared<DataFake>(), restaurant, diningRoom,
                                                       tables, cashGain, scheduler);
        model->Inject(bag);
        model->Initialize();
        controller = std::make_shared<CollectibleCashController>(
            view, model, model, std::make_shared<CollectibleCashConfig>("jar/empty", "jar/full"));
        controller->Inject(bag);
        controller->Initialize();
    }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler =
        std::make_shared<platform::rx::ManualScheduler>();
    std::shared_ptr<testing::RestaurantFake> restaurant = std::make_shared<testing::RestaurantFake>();
    std::shared_ptr<DiningRoomFake> diningRoom = std::make_shared<DiningRoomFake>();
    std::shared_ptr<TablesInServiceFake> tables = std::make_shared<TablesInServiceFake>();
    std::shared_ptr<CashGainRecorder> cashGain = std::make_shared<CashGainRecorder>();
    std::shared_ptr<HeadlessCollectibleCashView> view = std::make_shared<HeadlessCollectibleCashView>();
    std::shared_ptr<CollectibleCashModel> model;
    std::shared_ptr<CollectibleCashController> controller;
};

TEST_F(TipJarTest, FillsWhileOpenAndInServiceUpToItsCap) {
    EXPECT_FALSE(view->buttonVisible) << "the jar starts empty";
    EXPECT_EQ(view->jarSprite, "jar/empty");
    EXPECT_TRUE(view->isHovering) << "the tap icon bobs from the start";
    scheduler->AdvanceScaled(14s);
    EXPECT_EQ(model->Amount().Value(), 0.0);
    scheduler->AdvanceScaled(1s);
    EXPECT_EQ(model->Amount().Value(), 6.0);
    EXPECT_EQ(view->jarSprite, "jar/full");
    EXPECT_TRUE(view->buttonVisible);

    restaurant->isOpen.SetValue(false);
    scheduler->AdvanceScaled(15s);
    restaurant->isOpen.SetValue(true);
    tables->inService = false;
    scheduler->AdvanceScaled(15s);
    EXPECT_EQ(model->Amount().Value(), 6.0) << "closed, then every table empty or dirty";

    tables->inService = true;
    scheduler->AdvanceScaled(15s * 15);  // 6 + 15 x 6 = 96
    EXPECT_EQ(model->Amount().Value(), 96.0);
    scheduler->AdvanceScaled(15s);
    EXPECT_EQ(model->Amount().Value(), 100.0);
    scheduler->AdvanceScaled(15s);
    EXPECT_EQ(model->Amount().Value(), 100.0);
}

TEST_F(TipJarTest, ATapCollectsAtTheJarAndASecondTapCollectsNothing) {
    scheduler->AdvanceScaled(15s);
    view->anchor = {3, 4, 0};
    view->Tap();
    model->Collect({3, 4, 0});  // a second tap in the same frame
    EXPECT_EQ(cashGain->payments, (std::vector<std::pair<double, bool>>{{6.0, true}}));
    EXPECT_EQ(model->Amount().Value(), 0.0);
    EXPECT_EQ(view->jarSprite, "jar/empty");
    EXPECT_FALSE(view->buttonVisible);
}

TEST(TipJarImporterTest, RefusesAnIntervalOfZeroOrLess) {
    auto table = std::make_shared<shell::design::CollectibleCashEntity>();
    for (double interval : {0.0, -15.0}) {
        table->Params = {{interval, 2, 100}};
        EXPECT_THROW(CollectibleCashImporter{table}, shell::design::DesignTableError) << interval;
    }
    table->Params = {{15, 2, 100}};
    EXPECT_EQ(CollectibleCashImporter{table}.TapJarIntervalSeconds(), 15);
}

}  // namespace
}  // namespace corvalla::economy::collectible_cash
