#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::cash {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class CashModelTest : public ::testing::Test {
protected:
    void SetCash(double cash) { persistence->Cash().SetValue(cash); }
    double Cash() const { return model.Amount().Value(); }

    std::shared_ptr<shell::savegame::CashSavegame> record =
        std::make_shared<shell::savegame::CashSavegame>(shell::savegame::CashSavegame{100.0});
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<CashPersistence> persistence = [this] {
        auto p = std::make_shared<CashPersistence>(record, bag);
        p->Initialize();
        return p;
    }();
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    CashModel model{persistence, logger};
};

TEST_F(CashModelTest, TryDeductTakesTheAmountOnlyWhenTheCashCoversIt) {
    struct Case {
        double cash, amount;
        bool deducted;
        double after;
    };
    const std::vector<Case> cases = {
        {100, 30, true, 70},
        {100, 100, true, 0},
        {100, 100.01, false, 100},
        {100, -10, true, 100},  // a negative amount deducts nothing, and succeeds
        {-5, -10, false, -5},   // below 0 (the cheats) even nothing is unaffordable
        {0, 0, true, 0},
        // Sums binary doubles cannot hold exactly: the cash that equals the bill pays it, to 0.
        {0.63, 0.07 * 9, true, 0},
        {0.3, 0.1 * 3, true, 0},
        {0.3, 0.31, false, 0.3},
    };
    for (const auto& c : cases) {
        SetCash(c.cash);
        EXPECT_EQ(model.TryDeduct(c.amount), c.deducted) << c.cash << " - " << c.amount;
        EXPECT_DOUBLE_EQ(Cash(), c.after) << c.cash << " - " << c.amount;
    }
}

TEST_F(CashModelTest, AddNeverLowersTheCashAndCanAffordTakesTheAmountAsGiven) {
    std::vector<double> published;
    auto subscription = model.Amount().Subscribe([&](double cash) { published.push_back(cash); });

    model.Add(-50);
    model.Add(25.5);

    EXPECT_EQ(published, (std::vector<double>{100, 125.5}));  // -50 published nothing
    SetCash(0);
    EXPECT_TRUE(model.CanAfford(0));
    EXPECT_TRUE(model.CanAfford(-5));
    EXPECT_FALSE(model.CanAfford(0.01));
}

TEST_F(CashModelTest, RefusesAndLogsNonFiniteAmounts) {
    for (double amount : {NaN, Infinity, -Infinity}) {
        model.Add(amount);
        EXPECT_FALSE(model.TryDeduct(amount));
    }
    EXPECT_DOUBLE_EQ(Cash(), 100.0);
    EXPECT_DOUBLE_EQ(record->Cash, 100.0);
    EXPECT_EQ(logger->errors.size(), 6u);
}

TEST_F(CashModelTest, EveryChangeReachesTheRecordAtOnce) {
    model.Add(50);
    EXPECT_DOUBLE_EQ(record->Cash, 150.0);
    model.TryDeduct(20);
    EXPECT_DOUBLE_EQ(record->Cash, 130.0);
}

TEST_F(CashModelTest, TheTutorialResetEndsWithExactlyTheStartCash) {
    for (double cash : {0.0, 0.1, 150.0, 1e9 + 0.3}) {
        SetCash(cash);
        model.TryDeduct(model.Amount().Value());
        model.Add(150.0);
        EXPECT_EQ(Cash(), 150.0) << cash;
    }
}

TEST_F(CashModelTest, CanBuyFollowsBothThePriceAndTheCash) {
    platform::rx::ReactiveProperty<double> price{120.0};
    auto canBuy = persistence->CanBuy(price);

    EXPECT_FALSE(canBuy->Value());
    model.Add(20);
    EXPECT_TRUE(canBuy->Value());
    price.SetValue(121);
    EXPECT_FALSE(canBuy->Value());
}

}  // namespace
}  // namespace corvalla::economy::cash
