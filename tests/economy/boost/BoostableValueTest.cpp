/*
 * Tests how an income value combines its base with the campaign's boost factor. The factor model
 * watches a stubbed campaign and gives 1 while it is inactive; BoostableValue multiplies its base
 * by that factor and republishes the product. Tests change the stub's properties directly and
 * expect the total to follow at once, without a scheduler.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "economy/boost/BoostableValue.h"
#include "economy/boost/IncomeBoostCollectionModel.h"
#include "economy/boost/IncomeBoostFactorModel.h"
#include "economy/support/TestBag.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::boost {
namespace {

namespace rx = platform::rx;

// Only the two properties the boost factor reads.
class CampaignStub final : public ad_campaign::IAdCampaignProvider {
public:
    const rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return isActive; }
    const rx::IReadOnlyReactiveProperty<double>& TimeRemainingSeconds() const override { return unused; }
    const rx::IReadOnlyReactiveProperty<double>& BoostFactor() const override { return boostFactor; }
    // Shares isActive, as do the other getters that merely fill the interface with some property.
    const rx::IReadOnlyReactiveProperty<bool>& IsAdAvailable() const override { return isActive; }
    const rx::IReadOnlyReactiveProperty<platform::time::DateTime>& StartsAt() const override { return time; }
    const rx::IReadOnlyReactiveProperty<platform::time::DateTime>& EndsAt() const override { return time; }
    double MaxBoostTimeSeconds() const override { return 0; }
    double BoostTimeSeconds() const override { return 0; }
    rx::ReactiveCommand<>& ShowAdCommand() override { return command; }

    // Public and writable so that tests can set them; the campaign starts inactive with a factor
    // of 2.
    rx::ReactiveProperty<bool> isActive{false};
    rx::ReactiveProperty<double> boostFactor{2.0};
    rx::ReactiveProperty<double> unused{0.0};
    rx::ReactiveProperty<platform::time::DateTime> time{platform::time::DateTime()};
    rx::ReactiveCommand<> command;
};

class BoostableValueTest : public ::testing::Test {
protected:
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<CampaignStub> campaign = std::make_shared<CampaignStub>();
    std::shared_ptr<IncomeBoostFactorModel> factor = std::make_shared<IncomeBoostFactorModel>(campaign);
    // Declared last because it is built from the bag and the factor, and the factor from the
    // campaign; members are initialised in this order.
    BoostableValue value{bag, factor};
};

TEST_F(BoostableValueTest, CarriesTheBoostWhileTheCampaignRuns) {
    EXPECT_DOUBLE_EQ(value.TotalValue().Value(), 0.0);  // until the owner sets a base

    value.SetBaseValue(12);
    EXPECT_DOUBLE_EQ(value.TotalValue().Value(), 12.0);
    campaign->isActive.SetValue(true);
    EXPECT_DOUBLE_EQ(value.TotalValue().Value(), 24.0);
    // Ending the campaign restores 12 exactly, since the base is kept apart from the product.
    campaign->isActive.SetValue(false);
    EXPECT_DOUBLE_EQ(value.TotalValue().Value(), 12.0);
    EXPECT_DOUBLE_EQ(value.BaseValue(), 12.0);
}

TEST_F(BoostableValueTest, PublishesOnlyWhenTheProductChanges) {
    value.SetBaseValue(12);
    std::vector<double> totals;
    auto subscription = value.TotalValue().Subscribe([&](double total) { totals.push_back(total); });

    value.SetBaseValue(12);
    // Raising the factor before activation means the total goes straight from 12 to 36. A 24 in
    // the list would mean the old factor had been used, a second 12 that an unchanged product was
    // published.
    campaign->boostFactor.SetValue(3.0);  // inactive: the factor stays 1
    campaign->isActive.SetValue(true);

    EXPECT_EQ(totals, (std::vector<double>{12, 36}));
    EXPECT_DOUBLE_EQ(factor->Factor().Value(), 3.0);
}

TEST_F(BoostableValueTest, EndsWithItsBag) {
    value.SetBaseValue(5);
    bag->Dispose();
    // With the bag disposed the total stays at 5, where a live value would go to 10.
    campaign->isActive.SetValue(true);
    EXPECT_DOUBLE_EQ(value.TotalValue().Value(), 5.0);
}

TEST(IncomeBoostCollectionModelTest, EveryKeyGivesTheOneGlobalFactor) {
    auto global = std::make_shared<IncomeBoostFactorModel>(std::make_shared<CampaignStub>());
    IncomeBoostCollectionModel collection(global);
    for (int area = 1; area <= 9; ++area) {
        // Comparing shared pointers checks identity, so an equal but separate factor model would
        // fail.
        EXPECT_EQ(collection.ForArea(static_cast<world::AreaType>(area)), global);
    }
    EXPECT_EQ(collection.ForTable(world::dining_room::TableType::Small), global);
    EXPECT_EQ(collection.ForTable(world::dining_room::TableType::Big), global);
}

}  // namespace
}  // namespace corvalla::economy::boost
