/*
 * Drives a real AreaUpgradesTabController and AreaUpgradeTabModel against hand-written fakes and
 * checks what reaches the screen side. A test changes reactive properties on the fake components
 * or clicks a FakeButton; the controller and model react, and the results are read back from the
 * fake view, panel and banner. The model is both the controller's source of state and its target
 * for changes, so a click on an item comes back to the view as a new selection. Nothing happens
 * until an area is listed, which the fixture does in its constructor.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/components/AreaUpgradeTabModel.h"
#include "presentation/components/AreaUpgradesTabController.h"
#include "presentation/support/UiKitFakes.h"
#include "presentation/ui_kit/InLineSprite.h"
#include "shell/services/localization/LocalizationService.h"

namespace corvalla::presentation::components {
namespace {

using test_support::FakeButton;

using economy::components::UpgradeableComponentBundle;
using platform::core::Color;
using platform::rx::IReadOnlyReactiveProperty;
using platform::rx::ReactiveProperty;
using shell::services::localization::LocalizationService;

// A kitchen component whose flags the test sets; buying a level moves level, value and price.
class FakeComponent final : public economy::components::IUpgradeableComponentProvider,
                            public economy::components::IUpgradeableComponentModifier {
public:
    explicit FakeComponent(int id) : id_(id) {}
    const IReadOnlyReactiveProperty<double>& UpgradeCost() const override { return cost; }
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    int ComponentId() const override { return id_; }
    world::AreaType AreaId() const override { return world::AreaType::Kitchen; }
    const IReadOnlyReactiveProperty<bool>& CanAfford() const override { return canAfford; }
    const IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return canUpgrade; }
    const IReadOnlyReactiveProperty<bool>& IsMaxLevel() const override { return isMax; }
    const IReadOnlyReactiveProperty<int>& Level() const override { return level; }
    const IReadOnlyReactiveProperty<int>& NextLevel() const override { return next; }
    const IReadOnlyReactiveProperty<int>& CurrentPowerRequirement() const override { return power; }
    const IReadOnlyReactiveProperty<double>& CurrentValue() const override { return value; }
    const IReadOnlyReactiveProperty<double>& NextLevelValue() const override { return nextValue; }
    const IReadOnlyReactiveProperty<int>& NextLevelPowerRequirement() const override { return nextPower; }
    bool RequiresPower() const override { return true; }
    bool EnoughPowerToUpgrade() const override { return enoughPower; }
    int GetPowerRequirementAtLevel(int) const override { return 0; }
    // Moves the properties one at a time, so listeners run between the steps. The price changes
    // last: details built while the level is being announced would still read the old 1500, and
    // the 3,000 expected after a purchase needs a refresh that sees the final state. The next
    // level, both power figures and isMax stay as they were; a test that needs them to move has to
    // set them itself.
    void IncrementLevel() override {
        level.SetValue(level.Value() + 1);
        unlocked.SetValue(true);
        value.SetValue(nextValue.Value());
        nextValue.SetValue(nextValue.Value() + 1.0);
        cost.SetValue(cost.Value() * 2.0);
    }
    void Reset() override {}

    int id_;
    ReactiveProperty<double> cost{1500.0};
    ReactiveProperty<bool> unlocked{false};
    ReactiveProperty<bool> canAfford{true};
    // Set by hand, not derived from canAfford, isMax or enoughPower, so a test must keep the four
    // consistent itself.
    ReactiveProperty<bool> canUpgrade{true};
    ReactiveProperty<bool> isMax{false};
    ReactiveProperty<int> level{0};
    ReactiveProperty<int> next{1};
    ReactiveProperty<int> power{0};
    ReactiveProperty<int> nextPower{2};
    ReactiveProperty<double> value{1.0};
    ReactiveProperty<double> nextValue{1.5};
    // A plain bool, unlike its neighbours: changing it notifies nobody, so the view shows the
    // change after some other property triggers a refresh.
    bool enoughPower = true;
};

class FakeArea final : public economy::components::IAreaUpgradeableComponentsCollectionProvider {
public:
    // Builds components with ids 1 to count, so fakes[0] has id 1. The same object serves as
    // provider and modifier in its bundle and is also kept in fakes, which lets a test see a
    // purchase made through the bundle and lets the controller see a value set by the test.
    explicit FakeArea(int count) {
        for (int id = 1; id <= count; ++id) {
            auto fake = std::make_shared<FakeComponent>(id);
            fakes.push_back(fake);
            components.Add(id, std::make_shared<UpgradeableComponentBundle>(fake, fake));
        }
    }
    world::AreaType AreaType() const override { return world::AreaType::Kitchen; }
    const economy::components::UpgradeableComponentDictionary& UpgradeableComponents() const override {
        return components;
    }
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects()
        const override {
        return effects;
    }
    const IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }

    std::vector<std::shared_ptr<FakeComponent>> fakes;
    economy::components::UpgradeableComponentDictionary components;
    platform::rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    ReactiveProperty<double> percentage{0.25};
};

class FakeItem final : public IComponentItemView {
public:
    std::shared_ptr<ui_kit::IButton> SelectButton() const override { return button; }
    void SetIcon(const std::string& name) override { icon = name; }
    void SetLevelBackgroundColor(Color color) override { levelBackground = color; }
    void SetLevelText(const std::string& text) override { level = text; }
    void Show(bool isShown) override { shown = isShown; }
    void SetCanUnlock(bool value) override { canUnlock = value; }
    // Keeps the first colour and drops the second, so the background checks say nothing about the
    // other one.
    void UpdateColors(Color bg, Color) override { background = bg; }
    std::shared_ptr<FakeButton> button = std::make_shared<FakeButton>();
    std::string icon;
    std::string level;
    Color levelBackground;
    Color background;
    bool shown = false;
    bool canUnlock = false;
};

class FakeTabView final : public IAreaUpgradesTabView {
public:
    std::shared_ptr<IComponentItemView> GetComponentItemView(int id) override { return Item(id); }
    std::shared_ptr<platform::ui::UiElement> GetComponentTutorialParent(int) override { return nullptr; }
    // Walks the items created so far. An item nobody has asked for needs no hiding, because it
    // starts with shown set to false.
    void HideAllComponents() override {
        for (auto& [id, item] : items) {
            item->shown = false;
        }
    }
    std::shared_ptr<ui_kit::IButton> UpgradeComponentButton() const override { return upgrade; }
    void ShowCurrentSelectedComponent(const Details& shown) override { details = shown; }
    // Creates the item on first request and returns the same one afterwards, so the test and the
    // controller share one object per id. Asking for an id the controller skipped gives a fresh
    // item with shown false, which makes the visibility check fail instead of crashing.
    std::shared_ptr<FakeItem> Item(int id) {
        auto& item = items[id];
        if (!item) {
            item = std::make_shared<FakeItem>();
        }
        return item;
    }
    std::map<int, std::shared_ptr<FakeItem>> items;
    std::shared_ptr<FakeButton> upgrade = std::make_shared<FakeButton>();
    Details details;
};

class RecordingPanel final : public world::area_management::IAreaManagementPanelModifier {
public:
    void SetArea(world::AreaType) override {}
    void SetHasStaff(bool) override {}
    void SetShiftRangeMinutes(foundation::extensions::Range<float>) override {}
    void SetAreaEffects(const Effects& given) override { effects.push_back(given); }
    void SetIsOpen(bool) override {}
    std::vector<Effects> effects;
};

class RecordingBanner final : public feedback::IFeedbackBannerModifier {
public:
    void ShowBanner(const std::string& text) override { banners.push_back(text); }
    std::vector<std::string> banners;
};

class FakePower final : public world::power::IPowerConsumptionProvider {
public:
    const IReadOnlyReactiveProperty<int>& PowerConsumption() const override { return used; }
    const IReadOnlyReactiveProperty<int>& MaxPowerConsumption() const override { return max; }
    // The limit itself still fits: with a maximum of 10, 8 used plus 2 more passes and 9 plus 2
    // does not.
    bool EnoughPowerLeft(int extra) const override { return used.Value() + extra <= max.Value(); }
    ReactiveProperty<int> used{0};
    ReactiveProperty<int> max{10};
};

// The five colours differ from one another, so an equality check tells which state was drawn.
constexpr Color kSelected{1, 0, 0, 1};
constexpr Color kOwned{0, 1, 0, 1};
constexpr Color kNotOwned{0, 0, 1, 1};
constexpr Color kCanUpgrade{0, 1, 1, 1};
constexpr Color kCanNot{1, 1, 0, 1};

// The selected, owned and not-owned colours are passed twice, so both groups give the same result
// in these tests. Icons are listed for kitchen ids 1 to 3, matching the area type of the fakes and
// the three components of the fixture's area; a larger fake area would need more entries.
std::shared_ptr<ComponentVisualsConfig> Visuals() {
    ComponentVisualsConfig::Colors colors{kSelected, kOwned,    kNotOwned,   kSelected,
                                          kOwned,    kNotOwned, kCanUpgrade, kCanNot};
    return std::make_shared<ComponentVisualsConfig>(
        colors, std::vector<ComponentVisualsConfig::AreaSetting>{
                    {world::AreaType::Kitchen,
                     {{1, "component/Kitchen1"}, {2, "component/Kitchen2"}, {3, "component/Kitchen3"}}}});
}

class AreaUpgradesTabControllerTest : public ::testing::Test {
protected:
    // Runs after every member is initialised, so the controller already exists when the area is
    // listed and the tests see its reaction to that listing.
    AreaUpgradesTabControllerTest() { model->SetAvailableComponentsProvider(area); }

    std::shared_ptr<RecordingPanel> panel = std::make_shared<RecordingPanel>();
    std::shared_ptr<AreaUpgradeTabModel> model = std::make_shared<AreaUpgradeTabModel>(panel);
    std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>(3);
    std::shared_ptr<FakeTabView> view = std::make_shared<FakeTabView>();
    std::shared_ptr<RecordingBanner> banner = std::make_shared<RecordingBanner>();
    std::shared_ptr<FakePower> power = std::make_shared<FakePower>();
    // Declared last because it is built from the members above; it is also destroyed first, while
    // they still exist. The model is passed twice, filling two constructor parameters.
    AreaUpgradesTabController controller{view, model, model, Visuals(), banner, power};
};

TEST_F(AreaUpgradesTabControllerTest, ListingAnAreaShowsItsItemsAndSelectsItsFirstComponent) {
    EXPECT_EQ(model->CurrentSelectedComponent().Value()->Provider()->ComponentId(), 1);
    EXPECT_EQ(model->UpgradePercentage().Value(), 0.25);
    ASSERT_EQ(panel->effects.size(), 1u) << "the area's effect lines went to the panel once";
    for (int id : {1, 2, 3}) {
        EXPECT_TRUE(view->Item(id)->shown);
        EXPECT_EQ(view->Item(id)->icon, "component/Kitchen" + std::to_string(id));
        EXPECT_EQ(view->Item(id)->level, std::string(ui_kit::InLineSprite::Upgrade) + "Level 0");
    }
    EXPECT_EQ(view->Item(1)->background, kSelected);
    // Item 2 is neither selected nor unlocked, which leaves the not-owned colour.
    EXPECT_EQ(view->Item(2)->background, kNotOwned);
    EXPECT_EQ(view->details.name, LocalizationService::ComponentName(world::AreaType::Kitchen, 1));
    EXPECT_EQ(view->details.level, "Level 0");
    EXPECT_EQ(view->details.upgradeButton, std::string(ui_kit::InLineSprite::Cash) + "1,500");
    EXPECT_EQ(view->details.powerRequirement, LocalizationService::PowerWithLabelAndNextLevel(0, 2));

    // A smaller area listed next hides the items it lacks.
    auto small = std::make_shared<FakeArea>(2);
    model->SetAvailableComponentsProvider(small);
    EXPECT_FALSE(view->Item(3)->shown);
    // Compares the object, not the id: both areas have a component 1, so an id check would pass
    // even if the old area's component had stayed selected.
    EXPECT_EQ(model->CurrentSelectedComponent().Value()->Provider(), small->fakes[0]);
}

TEST_F(AreaUpgradesTabControllerTest, BuyingALevelRefreshesTheDetailsAndTheItemsColourFollowsOwnership) {
    // Selecting comes first, because the upgrade button buys for the current selection. Id 2 is
    // fakes[1].
    view->Item(2)->button->Click();
    view->upgrade->Click();
    const auto& bought = *area->fakes[1];
    EXPECT_EQ(bought.level.Value(), 1);
    EXPECT_EQ(view->details.level, "Level 1");
    EXPECT_EQ(view->details.upgradeButton, std::string(ui_kit::InLineSprite::Cash) + "3,000");
    EXPECT_EQ(view->Item(2)->level, std::string(ui_kit::InLineSprite::Upgrade) + "Level 1");

    // Moves the selection away from item 2, since the selected colour would otherwise hide whether
    // it counts as owned.
    view->Item(1)->button->Click();
    EXPECT_EQ(view->Item(2)->background, kOwned);
    EXPECT_EQ(view->Item(3)->background, kNotOwned);
    area->fakes[2]->IncrementLevel();  // bought elsewhere (the tutorial) while another is selected
    EXPECT_EQ(view->Item(3)->background, kOwned) << "the colours follow ownership at once";
}

TEST_F(AreaUpgradesTabControllerTest, ARefusedTapSaysWhyAndTheButtonFollowsCanUpgrade) {
    auto& selected = *area->fakes[0];
    struct Case {
        bool canAfford;
        bool isMax;
        std::string banner;
    };
    // The third case can neither afford the level nor go higher, which pins the order of reasons:
    // maximum level wins over missing cash. The second has cash and room to grow, so power is the
    // reason left.
    for (const auto& [canAfford, isMax, text] :
         std::vector<Case>{{false, false, LocalizationService::NotEnoughCash()},
                           {true, false, LocalizationService::NotEnoughPower()},
                           {false, true, LocalizationService::AlreadyMaxLevel()}}) {
        // The reasons are in place before canUpgrade drops, so whatever reacts to that drop
        // already sees the state of this case.
        selected.canAfford.SetValue(canAfford);
        selected.isMax.SetValue(isMax);
        selected.canUpgrade.SetValue(false);
        EXPECT_FALSE(view->upgrade->interactable);
        EXPECT_EQ(view->Item(1)->levelBackground, kCanNot);
        // The fake button passes the click on although it is not interactable, which is how the
        // refusal path is reached.
        view->upgrade->Click();
        // Stops the test here if no banner came, because back() on an empty vector is undefined.
        ASSERT_FALSE(banner->banners.empty());
        EXPECT_EQ(banner->banners.back(), text);
        // Back to true, so that the next case starts with a real change to false.
        selected.canUpgrade.SetValue(true);
        EXPECT_TRUE(view->upgrade->interactable);
    }
    EXPECT_EQ(selected.level.Value(), 0) << "a refused tap buys nothing";

    // Over the power budget: the attention mark, also when only the budget changes.
    selected.enoughPower = false;
    // The power change is what causes the refresh, as enoughPower notifies nobody. The two are not
    // linked in the fakes, but the numbers agree: 9 used plus 2 for the next level is over 10. The
    // last case of the loop still applies here, so isMax is true and canAfford false.
    power->used.SetValue(9);
    EXPECT_EQ(view->details.powerRequirement, LocalizationService::PowerWithLabelAndNextLevel(0, 2) +
                                                  std::string(ui_kit::InLineSprite::AttentionRound));
}

}  // namespace
}  // namespace corvalla::presentation::components
