/*
 * Three generators in a fake room supply upgrade values, and an effect model adds them up and
 * sends the sum back to the same room, which stands in both as the source of the components and as
 * the receiver. Control runs from a component's level change through the effect model to the
 * room's list of received sums, which the tests compare. The fixture fills the room before a test
 * makes its effect model, because the sums sent during construction are part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/cash/CashModel.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "economy/support/RecordingLogger.h"
#include "economy/support/TestBag.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/area_data/PowerGenerationImporter.h"
#include "world/power/PowerConsumptionModel.h"

namespace corvalla::economy::components {
namespace {

// Drops the experience it is given, so the component models have a stars receiver and the tests
// see only the sums.
class NoStars final : public stars::IStarsModifier {
public:
    void GainExperience(int) override {}
};

// A generator room of three generators that records the sums it receives.
class GeneratorRoom final : public IAreaUpgradeableComponentsCollectionProvider,
                            public IUpgradeableComponentEffectModifier {
public:
    world::AreaType AreaType() const override { return world::AreaType::Power; }
    const UpgradeableComponentDictionary& UpgradeableComponents() const override { return components; }
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects()
        const override {
        return effects;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const override {
        return percentage;
    }
    // Appends instead of overwriting, so a test can tell one send from several sends of the same
    // sum.
    void SetValueFromUpgrades(double value) override { received.push_back(value); }

    UpgradeableComponentDictionary components;
    platform::rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    platform::rx::ReactiveProperty<double> percentage{0.0};
    std::vector<double> received;
};

class UpgradeableComponentsEffectModelTest : public ::testing::Test {
protected:
    UpgradeableComponentsEffectModelTest() {
        auto table = std::make_shared<shell::design::PowerGeneratorEntity>();
        // Generator 1 at level 2 gives 12 (and 12 at level 3); generator 2 at level 0 gives 0 and
        // generator 3 at level 1 gives 1: 13 in all.
        table->Params = {{6, 1, 0, 0, 0, 0, 0},   {6, 1, 1, 0, 0, 10, 0}, {6, 1, 2, 0, 10, 12, 0},
                         {6, 1, 3, 0, 20, 12, 0}, {6, 2, 0, 0, 0, 0, 0},  {6, 2, 1, 0, 5, 1, 0},
                         {6, 3, 0, 0, 0, 0, 0},   {6, 3, 1, 0, 5, 1, 0}};
        data = std::make_shared<world::area_data::PowerGenerationImporter>(table);
        // The cash model was already built over this persistence by the member initialisers, which
        // run before this body. The balance is set before any component model is given the cash.
        cashPersistence->Initialize();
        cashPersistence->Cash().SetValue(1000);
        // Pairs of component id and starting level. With the table above they give 12 + 0 + 1 =
        // 13.
        for (auto [id, level] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{3, 1}}) {
            auto record = std::make_shared<shell::savegame::UpgradeableComponentSavegame>(
                shell::savegame::UpgradeableComponentSavegame{id, level});
            auto model = std::make_shared<UpgradeableComponentModel>(
                world::AreaType::Power, std::make_shared<UpgradeableComponentPersistence>(record), data,
                std::make_shared<NoStars>(), cash, cash, power);
            // The id is the key, so At(2) in the tests means generator 2, whatever the order of
            // adding.
            room->components.Add(id, std::make_shared<UpgradeableComponentBundle>(model));
        }
    }

    // Declaration order matters from here on: the cash persistence takes the bag and the cash
    // model takes the persistence, so each must be constructed before the member that uses it.
    std::shared_ptr<foundation::lifetime::Disposer> bag = testing::MakeBag();
    std::shared_ptr<cash::CashPersistence> cashPersistence =
        std::make_shared<cash::CashPersistence>(std::make_shared<shell::savegame::CashSavegame>(), bag);
    std::shared_ptr<cash::CashModel> cash =
        std::make_shared<cash::CashModel>(cashPersistence, std::make_shared<testing::RecordingLogger>());
    std::shared_ptr<world::power::PowerConsumptionModel> power =
        std::make_shared<world::power::PowerConsumptionModel>();
    std::shared_ptr<world::area_data::PowerGenerationImporter> data;
    std::shared_ptr<GeneratorRoom> room = std::make_shared<GeneratorRoom>();
};

TEST_F(UpgradeableComponentsEffectModelTest, SendsTheWholeSumOncePerComponentAndThenPerChange) {
    UpgradeableComponentsEffectModel effect(room, room);
    // Each of the three components causes one send, and each send already carries the full sum.
    // Running sums would read 12, 12, 13 instead.
    EXPECT_EQ(room->received, (std::vector<double>{13, 13, 13}));

    room->components.At(2)->Modifier()->IncrementLevel();  // 0 -> 1
    room->components.At(1)->Modifier()->IncrementLevel();  // 12 -> 12: nothing to send
    // The first increment raises generator 2 from 0 to 1, so 13 becomes 14. The second moves
    // generator 1 to level 3, which also gives 12, so no fifth entry may appear.
    EXPECT_EQ(room->received, (std::vector<double>{13, 13, 13, 14}));

    room->components.At(1)->Modifier()->Reset();  // back to 10 at level 1
    // Generator 1 drops from 12 to 10 while the others give 1 each: 10 + 1 + 1 = 12. Only the last
    // entry is compared, so the number of sends during a reset is left open.
    EXPECT_EQ(room->received.back(), 12.0);
}

// With no components there is not even a send of 0, so the receiver keeps whatever value it had.
TEST_F(UpgradeableComponentsEffectModelTest, AnAreaWithoutComponentsIsNeverCalled) {
    auto empty = std::make_shared<GeneratorRoom>();
    UpgradeableComponentsEffectModel effect(empty, empty);
    EXPECT_TRUE(empty->received.empty());
}

TEST_F(UpgradeableComponentsEffectModelTest, EndsWithItsOwnLifetime) {
    { UpgradeableComponentsEffectModel effect(room, room); }
    // The effect model is destroyed at the end of the block above, while the room and its
    // components live on in the fixture. A subscription that survived it would add a fourth entry,
    // 14, here.
    room->components.At(2)->Modifier()->IncrementLevel();
    EXPECT_EQ(room->received.size(), 3u);
}

}  // namespace
}  // namespace corvalla::economy::components
