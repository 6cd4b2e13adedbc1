/*
 * Checks the bonus factors kept per stat and the stat values worked out from them. The fixture
 * installs the bonus tree and the stats in one context and starts it before resolving the tree. A
 * bonus multiplies its node's factor until the handle that AddBonus returned is disposed of, and a
 * basic stat value is its calculator's result times that factor. The last test builds its own
 * context, with a tree that has no nodes.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "economy/stats/BonusTreeInstaller.h"
#include "economy/stats/StatValueExtensions.h"
#include "economy/stats/StatsInstaller.h"
#include "economy/support/TestBag.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::stats {
namespace {

// Takes nothing but the level, so level 3 gives 30 before any bonus.
class TenPerLevel final : public IStatCalculator0 {
public:
    double CalculateValue(int level) const override { return 10.0 * level; }
};

class Sum final : public IStatCalculator2 {
public:
    double CalculateValue(double a, double b) const override { return a + b; }
};

class BonusTreeTest : public ::testing::Test {
protected:
    BonusTreeTest() {
        // The bag is bound ahead of the installers and of Start, so it is there for whatever they
        // build.
        context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag);
        context->Install<BonusTreeInstaller>();
        context->Install<StatsInstaller>();
        context->Start();
        tree = context->Resolve<IBonusTree>();
    }
    ~BonusTreeTest() override { context->End(); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
    std::shared_ptr<IBonusTree> tree;
};

TEST_F(BonusTreeTest, TheGameSceneStartsWithOneNodePerStatAtFactorOne) {
    ASSERT_EQ(tree->GetAllNodes().size(), 1u);
    auto node = tree->GetNode("TotalCashPerSec");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->CompleteBonusFactor().Value(), 1.0);
    // An unknown name gives null, while adding a name that exists throws.
    EXPECT_EQ(tree->GetNode("Other"), nullptr);
    EXPECT_THROW(tree->AddNode("TotalCashPerSec"), platform::core::ArgumentError);
}

TEST_F(BonusTreeTest, BonusesMultiplyAndAreTakenBackOnceEach) {
    auto node = tree->GetNode("TotalCashPerSec");
    auto first = node->AddBonus(2);
    auto second = node->AddBonus(1.5);
    EXPECT_DOUBLE_EQ(node->CompleteBonusFactor().Value(), 3.0);

    first->Dispose();
    EXPECT_DOUBLE_EQ(node->CompleteBonusFactor().Value(), 1.5);
    // A second Dispose of the same handle must change nothing; taking the 2 back again would leave
    // 0.75 instead of 1.5.
    first->Dispose();
    EXPECT_DOUBLE_EQ(node->CompleteBonusFactor().Value(), 1.5);
    second->Dispose();
    EXPECT_DOUBLE_EQ(node->CompleteBonusFactor().Value(), 1.0);
}

TEST_F(BonusTreeTest, RefusesABonusThatCouldNotBeTakenBack) {
    auto node = tree->GetNode("TotalCashPerSec");
    // Multiplying by one of these loses the old factor for good: neither 0 / 0 nor infinity /
    // infinity gives it back, and NaN stays NaN.
    for (double bonus :
         {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(node->AddBonus(bonus), platform::core::ArgumentOutOfRangeError) << bonus;
    }
    // A refused bonus must leave the factor as it was.
    EXPECT_EQ(node->CompleteBonusFactor().Value(), 1.0);
}

TEST_F(BonusTreeTest, StatValuesFollowTheirLevelTheirNodeAndEachOther) {
    // The stat value follows this property, so it is declared first and outlives the values made
    // from it.
    platform::rx::ReactiveProperty<int> level{3};
    auto basic = context->Resolve<StatValueBasic::Factory>()->Create(StatType::TotalCashPerSec,
                                                                     std::make_shared<TenPerLevel>(), level);
    EXPECT_DOUBLE_EQ(basic->CurrentValue().Value(), 30.0);
    auto bonus = tree->GetNode("TotalCashPerSec")->AddBonus(2);
    EXPECT_DOUBLE_EQ(basic->CurrentValue().Value(), 60.0);

    auto combined = context->Resolve<StatValue2::Factory>()->Create(StatType::TotalCashPerSec,
                                                                    std::make_shared<Sum>(), basic, basic);
    level.SetValue(4);
    // Level 4 gives 40, the bonus doubles it to 80, and the sum of the value with itself is 160.
    // The combined value names the same stat but does not apply the bonus again, which would give
    // 320.
    EXPECT_DOUBLE_EQ(combined->CurrentValue().Value(), 160.0);
    EXPECT_EQ(StatValueExtensions::GetSuffix(*combined), "/s");
}

TEST(StatValueBasicTest, AStatWithoutANodeFailsOnItsFirstRead) {
    auto context = platform::di::Context::CreateRoot("Game");
    context->Bind<foundation::lifetime::IDisposer>().FromInstance(testing::MakeBag());
    // This tree is made by hand and gets no nodes, unlike the fixture's, where the installer's
    // tree has one for this stat.
    context->Bind<IBonusTree>().FromInstance(
        std::make_shared<BonusTree>(std::make_shared<BonusNode::Factory>(*context)));
    context->Install<StatsInstaller>();
    context->Start();
    platform::rx::ReactiveProperty<int> level{1};
    auto stat = context->Resolve<StatValueBasic::Factory>()->Create(StatType::TotalCashPerSec,
                                                                    std::make_shared<TenPerLevel>(), level);
    // Create above succeeds without the node; the lookup fails when the value is first read.
    EXPECT_THROW(stat->CurrentValue(), platform::core::InvalidOperationError);
    context->End();
}

}  // namespace
}  // namespace corvalla::economy::stats
