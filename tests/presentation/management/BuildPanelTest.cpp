/*
 * Covers the config and the controller behind the room entries of the build panel. The config test
 * parses small JSON documents and checks area order, icon lookup and rejected input. The
 * controller tests build a RoomItem, which wires a real BuildItemController to fakes and
 * initialises it. A test then changes the reactive cash, power or unlocked values in those fakes
 * and reads what the controller wrote to the view, while clicks enter through the fake button and
 * show up as a count of Unlock calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/cash/ICashProvider.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/management/BuildItemController.h"
#include "presentation/management/BuildItemsConfig.h"
#include "presentation/management/ManagerPanelCategoryController.h"
#include "presentation/support/UiKitFakes.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomProvider.h"
#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::presentation::management {
namespace {

using test_support::FakeButton;

using world::AreaType;

// Parses a config in which only table type 0 and the areas 8 (Bathroom) and 4 (Parking) have
// icons, so other lookups can be used to test the failure path. The caller chooses the sort order;
// an empty vector becomes an empty JSON array, which is accepted.
BuildItemsConfig Config(std::vector<int> order) {
    // The lists are marked as arrays explicitly because nlohmann turns a brace list of
    // string-keyed pairs into an object.
    nlohmann::json document = {{"TableItemSettings", nlohmann::json::array({{{"TableType", 0}, {"Icon", "table/Small"}}})},
                               {"AreaItemSettings", nlohmann::json::array({{{"AreaType", 8}, {"Icon", "area/Bathroom"}}, {{"AreaType", 4}, {"Icon", "area/Parking"}}})},
                               {"AreaTypeSortOrder", order}};
    return BuildItemsConfig::FromJson(document);
}

TEST(BuildItemsConfigTest, UnlistedAreasComeFirstThenTheListedOnesInOrder) {
    // With the order {8, 6}, Bathroom (8) comes before Power (6) at the end although its number is
    // larger, and the seven areas not listed go in front of both.
    auto areas = ManagerPanelCategoryController::SortedAreas(Config({8, 6}));
    EXPECT_EQ(areas, (std::vector<AreaType>{AreaType::Dining, AreaType::Cleaning, AreaType::Kitchen, AreaType::Parking,
                                            AreaType::Lobby, AreaType::Office, AreaType::MilkshakeBar, AreaType::Bathroom,
                                            AreaType::Power}));
    auto config = Config({});
    EXPECT_EQ(config.GetAreaIconSprite(AreaType::Bathroom), "area/Bathroom");
    // An absent icon is reported only when it is looked up, whereas a bad sort order already fails
    // while the config is being parsed, as the last two checks show.
    EXPECT_THROW(config.GetAreaIconSprite(AreaType::Kitchen), platform::core::ArgumentNullError);
    EXPECT_THROW(config.GetTableIconSprite(world::dining_room::TableType::Big), platform::core::ArgumentNullError);
    EXPECT_THROW(Config({8, 8}), platform::core::InvalidOperationError) << "an area listed twice";
    EXPECT_THROW(Config({42}), platform::core::InvalidOperationError) << "an area that does not exist";
}

// Keeps the last value given to each setter that the tests look at. Both flags start as false, so
// a check for false also holds when the controller never calls the setter.
class FakeItemView final : public IBuildItemView {
public:
    void SetTitle(const std::string& text) override { title = text; }
    void SetFlavour(const std::string&) override {}
    void SetRequiredPower(const std::string& text) override { power = text; }
    void SetCost(const std::string& text) override { cost = text; }
    void SetButtonCaption(const std::string& text) override { caption = text; }
    void SetIcon(const std::string& spriteName) override { icon = spriteName; }
    std::shared_ptr<ui_kit::IButton> PurchaseButton() const override { return button; }
    std::shared_ptr<platform::ui::UiElement> PurchaseButtonTutorialAnchor() const override { return nullptr; }
    void SetComingSoonVisualsVisible(bool value) override { comingSoon = value; }
    void SetMaxStateVisible(bool value) override { bought = value; }

    std::string title, power, cost, caption, icon;
    bool comingSoon = false;
    bool bought = false;
    std::shared_ptr<FakeButton> button = std::make_shared<FakeButton>();
};

class FakeCategory final : public IManagerPanelCategoryView {
public:
    // Keyed by area, so a second view for the same area would replace the first.
    void AddBuildItem(AreaType area, const std::shared_ptr<IBuildItemView>& view) override { items[area] = view; }
    void AddPinnedItem(const std::shared_ptr<IDiningTableBuildItemView>&) override {}
    const std::map<AreaType, std::shared_ptr<IBuildItemView>>& BuildItemViews() const override { return items; }
    std::map<AreaType, std::shared_ptr<IBuildItemView>> items;
};

// Acts as both the room's state and the means to change it. The fixed cost of 100 and power need
// of 4 are the figures that the cash and power values in the tests are weighed against.
class FakeRoom final : public world::rooms::IRoomProvider, public world::rooms::IUnlockableFeatureModifier {
public:
    // The type is written as world::AreaType because the AreaType() method hides the short name
    // inside this class.
    explicit FakeRoom(world::AreaType area) : area_(area) {}
    world::AreaType AreaType() const override { return area_; }
    double Cost() const override { return 100.0; }
    int RequiredPower() const override { return 4; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    void SetIsUnlocked(bool value) override { unlocked.SetValue(value); }
    // Only counts the call and leaves unlocked as it was, so a test has to set unlocked itself to
    // see the bought state.
    void Unlock() override { ++unlocks; }

    platform::rx::ReactiveProperty<bool> unlocked{false};
    int unlocks = 0;

private:
    world::AreaType area_;
};

// Serves as wallet and power supply in one object. The starting values make power sufficient (0 +
// 4 of 10) but cash too low (50 of 100), so a new item begins with its button disabled for one
// reason only.
class FakeEconomy final : public economy::cash::ICashProvider, public world::power::IPowerConsumptionProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& Amount() const override { return cash; }
    // An exact match is enough: 100 in cash buys a room that costs 100.
    bool CanAfford(double amount) const override { return cash.Value() >= amount; }
    const platform::rx::IReadOnlyReactiveProperty<int>& PowerConsumption() const override { return used; }
    const platform::rx::IReadOnlyReactiveProperty<int>& MaxPowerConsumption() const override { return max; }
    // Using up the last unit is allowed: with 6 used and 4 more the sum equals the maximum of 10,
    // while 8 and 4 give 12 and are refused.
    bool EnoughPowerLeft(int more) const override { return max.Value() >= used.Value() + more; }

    platform::rx::ReactiveProperty<double> cash{50.0};
    platform::rx::ReactiveProperty<int> used{0};
    platform::rx::ReactiveProperty<int> max{10};
};

// Holds one initialised controller together with the fakes it talks to, so that a test can reach
// both sides.
struct RoomItem {
    explicit RoomItem(AreaType area) : room(std::make_shared<FakeRoom>(area)) {
        // Done in the constructor body because by then the members below have been initialised,
        // including those declared after the room. Room and economy are passed twice since each of
        // them fills two interface parameters.
        controller = std::make_shared<BuildItemController>(category, room, room, view, economy, economy,
                                                           std::make_shared<BuildItemsConfig>(Config({})));
        // Constructing the controller is not the whole setup: the tests expect the view to be
        // registered and filled in as soon as a RoomItem exists.
        controller->Initialize();
    }
    std::shared_ptr<FakeCategory> category = std::make_shared<FakeCategory>();
    std::shared_ptr<FakeRoom> room;
    std::shared_ptr<FakeItemView> view = std::make_shared<FakeItemView>();
    std::shared_ptr<FakeEconomy> economy = std::make_shared<FakeEconomy>();
    std::shared_ptr<BuildItemController> controller;
};

TEST(BuildItemControllerTest, TheButtonFollowsCashAndPowerAndBuysTheRoom) {
    RoomItem item(AreaType::Bathroom);
    EXPECT_EQ(item.category->items.at(AreaType::Bathroom), item.view);
    EXPECT_EQ(item.view->caption, "Build");
    EXPECT_EQ(item.view->icon, "area/Bathroom");
    EXPECT_FALSE(item.view->button->interactable) << "50 of 100";
    item.economy->cash.SetValue(150.0);
    // Both conditions hold now: 150 covers the cost of 100, and 0 + 4 stays within 10.
    EXPECT_TRUE(item.view->button->interactable);
    item.economy->used.SetValue(8);  // the power already used counts too
    EXPECT_FALSE(item.view->button->interactable);
    // Cash is still 150 here, so power alone (8 + 4 = 12 of 10) is what must stop this purchase.
    item.view->button->Click();
    EXPECT_EQ(item.room->unlocks, 0) << "a refused click buys nothing";
    item.economy->used.SetValue(0);
    item.view->button->Click();
    EXPECT_EQ(item.room->unlocks, 1);
    // Plays the part of the room reporting that it was unlocked; the bought state follows this
    // value and not the click.
    item.room->unlocked.SetValue(true);
    EXPECT_TRUE(item.view->bought);
}

// Parking is an area that the controller treats as coming soon, even though the config holds an
// icon for it.
TEST(BuildItemControllerTest, ComingSoonRoomsShowOnlyTheirLabel) {
    RoomItem item(AreaType::Parking);
    EXPECT_TRUE(item.view->comingSoon);
    item.room->unlocked.SetValue(true);
    EXPECT_FALSE(item.view->bought) << "its bought state is never shown";
}

}  // namespace
}  // namespace corvalla::presentation::management
