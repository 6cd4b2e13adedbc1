#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"
#include "world/area_data/BathroomImporter.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::economy::components {
namespace {

using world::AreaType;

class StarsRecorder final : public stars::IStarsModifier {
public:
    void GainExperience(int experience) override { gains.push_back(experience); }
    std::vector<int> gains;
};

// Component 1 is owned from the start (levels 0 and 1 free) and goes up to level 5; level 3 gives
// the same value as level 2. Component 2 is bought by the player and has one level.
std::shared_ptr<world::area_data::BathroomImporter> Data() {
    auto table = std::make_shared<shell::design::BathroomEntity>();
    table->Params = {{8, 1, 0, 0, 0, 0.0, 0, 0},   {8, 1, 1, 0, 0, 1.0, 1, 0},
                     {8, 1, 2, 0, 100, 2.0, 1, 5}, {8, 1, 3, 0, 200, 2.0, 3, 7},
                     {8, 1, 4, 0, 300, 4.0, 3, 9}, {8, 1, 5, 0, 400, 5.0, 4, 11},
                     {8, 2, 0, 0, 0, 0.0, 0, 0},   {8, 2, 1, 0, 50, 0.5, 2, 3}};
    return std::make_shared<world::area_data::BathroomImporter>(table);
}

class UpgradeableComponentModelTest : public ::testing::Test {
protected:
    UpgradeableComponentModelTest() {
        cashPersistence->Initialize();
        power->SetMaxPowerConsumption(100);
    }

    std::shared_ptr<UpgradeableComponentModel> Component(int id, int level,
                                                         AreaType area = AreaType::Bathroom) {
        auto record = std::make_shared<shell::savegame::UpgradeableComponentSavegame>(
            shell::savegame::UpgradeableComponentSavegame{id, level});
        records.push_back(record);
        auto model = std::make_shared<UpgradeableComponentModel>(
            area, std::make_shared<UpgradeableComponentPersistence>(record), data, stars, cash, cash, power);
        model->Inject(bag);
        return model;
    }
    void SetCash(double amount) { cashPersistence->Cash().SetValue(amount); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<shell::savegame::CashSavegame> cashRecord =
        std::make_shared<shell::savegame::CashSavegame>();
    std::shared_ptr<cash::CashPersistence> cashPersistence =
        std::make_shared<cash::CashPersistence>(cashRecord, bag);
    std::shared_ptr<cash::CashModel> cash =
        std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<testing::RecordingLogger>());
    std::shared_ptr<world::power::PowerConsumptionModel> power =
        std::make_shared<world::power::PowerConsumptionModel>();
    std::shared_ptr<StarsRecorder> stars = std::make_shared<StarsRecorder>();
    std::shared_ptr<world::area_data::BathroomImporter> data = Data();
    std::vector<std::shared_ptr<shell::savegame::UpgradeableComponentSavegame>> records;
};

TEST_F(UpgradeableComponentModelTest, BuyingTheNextLevelTakesItsPriceAndGrantsItsExperience) {
    auto component = Component(1, 1);
    SetCash(100);  // exactly the price
    EXPECT_TRUE(component->CanAfford().Value());
    EXPECT_TRUE(component->CanUpgrade().Value());

    component->IncrementLevel();

    EXPECT_EQ(component->Level().Value(), 2);
    EXPECT_EQ(records[0]->Level, 2);
    EXPECT_DOUBLE_EQ(cash->Amount().Value(), 0.0);
    EXPECT_EQ(stars->gains, (std::vector<int>{5}));
    EXPECT_DOUBLE_EQ(component->UpgradeCost().Value(), 200.0);
    EXPECT_DOUBLE_EQ(component->CurrentValue().Value(), 2.0);
    EXPECT_EQ(component->NextLevel().Value(), 3);
    EXPECT_EQ(component->CurrentPowerRequirement().Value(), 1);
    EXPECT_EQ(component->NextLevelPowerRequirement().Value(), 3);
    EXPECT_FALSE(component->CanAfford().Value());
}

TEST_F(UpgradeableComponentModelTest, AnUnaffordableOrMaxedLevelIsNotBought) {
    auto component = Component(1, 1);
    SetCash(99.99);
    component->IncrementLevel();
    EXPECT_EQ(component->Level().Value(), 1);

    auto maxed = Component(1, 5);
    SetCash(1e300);
    maxed->IncrementLevel();
    EXPECT_EQ(maxed->Level().Value(), 5);
    EXPECT_TRUE(maxed->IsMaxLevel().Value());
    EXPECT_EQ(maxed->UpgradeCost().Value(), 1.7976931348623157e308);
    EXPECT_FALSE(maxed->CanAfford().Value());
    EXPECT_FALSE(maxed->CanUpgrade().Value());
    EXPECT_EQ(maxed->NextLevel().Value(), 5);
    EXPECT_EQ(maxed->NextLevelValue().Value(), maxed->CurrentValue().Value());
    EXPECT_EQ(maxed->NextLevelPowerRequirement().Value(), maxed->CurrentPowerRequirement().Value());
    EXPECT_DOUBLE_EQ(cash->Amount().Value(), 1e300);
}

TEST_F(UpgradeableComponentModelTest, LevelZeroIsNotOwnedUntilBought) {
    auto component = Component(2, data->GetStartLevel(2));
    EXPECT_EQ(component->Level().Value(), 0);
    EXPECT_FALSE(component->IsUnlocked().Value());

    SetCash(50);
    component->IncrementLevel();
    EXPECT_TRUE(component->IsUnlocked().Value());
    EXPECT_TRUE(Component(1, data->GetStartLevel(1))->IsUnlocked().Value());
}

TEST_F(UpgradeableComponentModelTest, TheNextLevelMustFitThePowerBudget) {
    SetCash(1000);
    power->SetMaxPowerConsumption(10);
    power->SetPowerConsumption(10);
    auto needsTwoMore = Component(1, 2);  // level 3 needs 3, level 2 needs 1
    auto needsNoMore = Component(1, 3);   // level 4 needs 3 as well
    auto generator = Component(1, 2, AreaType::Power);

    EXPECT_FALSE(needsTwoMore->CanUpgrade().Value());
    EXPECT_FALSE(needsTwoMore->EnoughPowerToUpgrade());
    EXPECT_TRUE(needsNoMore->CanUpgrade().Value());
    // The generators need no power, so an exceeded budget never blocks the way out of it.
    power->SetPowerConsumption(14);
    EXPECT_FALSE(needsNoMore->CanUpgrade().Value());
    EXPECT_TRUE(generator->CanUpgrade().Value());
    EXPECT_FALSE(generator->RequiresPower());

    power->SetMaxPowerConsumption(20);  // a new generator level flips the others at once
    EXPECT_TRUE(needsTwoMore->CanUpgrade().Value());

    power->SetMaxPowerConsumption(0);
    needsTwoMore->IncrementLevel();  // the command itself does not ask for power
    EXPECT_EQ(needsTwoMore->Level().Value(), 3);
}

TEST_F(UpgradeableComponentModelTest, CashAloneFlipsAffordability) {
    auto component = Component(1, 1);
    std::vector<bool> canUpgrade;
    auto subscription = component->CanUpgrade().Subscribe([&](bool value) { canUpgrade.push_back(value); });

    SetCash(100);
    SetCash(40);

    EXPECT_EQ(canUpgrade, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(component->CanAfford().Value());
}

TEST_F(UpgradeableComponentModelTest, ResetGoesBackToTheStartLevelWithdrawingEachLevelsExperience) {
    auto component = Component(1, 5);
    component->Reset();
    EXPECT_EQ(component->Level().Value(), 1);
    EXPECT_EQ(records[0]->Level, 1);
    EXPECT_EQ(stars->gains, (std::vector<int>{-0, -5, -7, -9, -11}));  // levels 1 to 5
    EXPECT_DOUBLE_EQ(component->UpgradeCost().Value(), 100.0);

    stars->gains.clear();
    auto bought = Component(2, 1);
    bought->Reset();  // even at or above the start level, the start level's own experience goes
    EXPECT_EQ(stars->gains, (std::vector<int>{0, -3}));
    EXPECT_FALSE(bought->IsUnlocked().Value());
}

TEST_F(UpgradeableComponentModelTest, TheRecordHoldsTheNewLevelBeforeTheCashIsTaken) {
    auto component = Component(1, 1);
    SetCash(250);
    std::vector<std::string> seen;
    auto subscription = component->Level().Subscribe([&](int level) {
        seen.push_back(std::to_string(level) + " " + std::to_string(records[0]->Level) + " " +
                       std::to_string(int(cash->Amount().Value())) + " " +
                       std::to_string(int(component->UpgradeCost().Value())));
    });

    component->IncrementLevel();

    // At the level change the record is written and the cash and price are still the old ones.
    EXPECT_EQ(seen, (std::vector<std::string>{"1 1 250 100", "2 2 250 100"}));
}

TEST_F(UpgradeableComponentModelTest, PowerNeedsArePublishedAfterEveryRefresh) {
    auto component = Component(1, 3);  // levels 3 and 4 both need 3
    std::vector<int> needs;
    auto subscription =
        component->CurrentPowerRequirement().Subscribe([&](int need) { needs.push_back(need); });
    std::vector<double> values;
    auto valueSubscription =
        component->CurrentValue().Subscribe([&](double value) { values.push_back(value); });
    SetCash(300);

    component->IncrementLevel();

    EXPECT_EQ(needs, (std::vector<int>{3, 3}));
    EXPECT_EQ(values, (std::vector<double>{2.0, 4.0}));
}

TEST_F(UpgradeableComponentModelTest, RefusesAnUnknownAreaAndDataWithoutExperience) {
    EXPECT_THROW(Component(1, 1, static_cast<AreaType>(0)), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(Component(9, 1), shell::design::KeyNotFoundError);
    EXPECT_EQ(Component(1, 1)->GetPowerRequirementAtLevel(5), 4);
}

}  // namespace
}  // namespace corvalla::economy::components
