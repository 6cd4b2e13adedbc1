/*
 * Plays two scenarios of a new game with clicks: buying the restroom in the build panel and
 * collecting the tips from the jar in the lobby. The fixture starts a harness on an empty
 * temporary directory, loads the game scene and keeps its context and HUD; the tests resolve
 * providers from that context, click, and compare the state before and after. GoogleTest's fatal
 * assertions can't be used in a constructor, so the result of loading is stored and each test
 * asserts it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/collectible_cash/CollectibleCashConfig.h"
#include "economy/collectible_cash/CollectibleCashController.h"
#include "economy/collectible_cash/ICollectibleCashProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiElement.h"
#include "presentation/collectible_cash/views/CollectibleCashView.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/management/views/ManagementPanelView.h"
#include "presentation/ui_kit/views/ReactiveButton.h"
#include "shell/services/localization/LocalizationService.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/power/IPowerConsumptionProvider.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::app {
namespace {

using shell::services::localization::LocalizationService;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::AreaType;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// The first element below root (itself included) that matches.
std::shared_ptr<platform::ui::UiElement> FindElement(
    const std::shared_ptr<platform::ui::UiElement>& root,
    const std::function<bool(const platform::ui::UiElement&)>& matches) {
    // A null root counts as no match, so callers need to check nothing but the result.
    if (root == nullptr) {
        return nullptr;
    }
    // The element is tested before its children, depth first, so where a parent and its child both
    // match, the parent is returned.
    if (matches(*root)) {
        return root;
    }
    for (const auto& child : root->Children()) {
        if (auto found = FindElement(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

// A new game (every tutorial done), played with the mouse through the engine's input and the UI.
class PlayerScenariosGameTest : public ::testing::Test {
protected:
    // When loading fails, context_ and hud_ stay null, so a test must assert loaded_ before it
    // uses either. A HUD of another view type also leaves hud_ null.
    PlayerScenariosGameTest() {
        options_.directory = directory_.Path();
        game_ = std::make_unique<GameHarness>(options_);
        game_->Start();
        loaded_ = game_->RunUntilLoaded(kPlaying);
        if (loaded_) {
            context_ = game_->SceneContext(SceneIndex::Game);
            hud_ = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
                context_->Resolve<presentation::hud::HudController>()->View());
        }
    }
    // Quits in the destructor's body, while the context, the HUD and the directory still exist;
    // members are destroyed only after it.
    ~PlayerScenariosGameTest() override { game_->Quit(); }

    // Declared before game_ because members are destroyed in reverse order: the directory has to
    // outlast the game that was started on it.
    foundation::savegame::testing::TempDirectory directory_;
    HarnessOptions options_;
    std::unique_ptr<GameHarness> game_;
    bool loaded_ = false;
    std::shared_ptr<platform::di::Context> context_;
    std::shared_ptr<presentation::hud::views::HudView> hud_;
};

TEST_F(PlayerScenariosGameTest, TheRestroomIsBoughtFromTheBuildPanel) {
    ASSERT_TRUE(loaded_);
    ASSERT_NE(hud_, nullptr);
    auto rooms = context_->Resolve<world::rooms::IRoomCollectionProvider>();
    auto restroom = rooms->GetRoomProvider(AreaType::Bathroom);
    ASSERT_FALSE(restroom->IsUnlocked().Value()) << "a new game has no restroom";
    auto power = context_->Resolve<world::power::IPowerConsumptionProvider>();
    // Power and cash are noted before the click, so the checks at the end measure the change and
    // need no shipped amounts written into the test.
    const int powerBefore = power->PowerConsumption().Value();
    auto cash = context_->Resolve<economy::cash::ICashProvider>();
    const double cashBefore = cash->Amount().Value();

    game_->Click(*hud_->ManagementPanelButton());
    auto panel = std::dynamic_pointer_cast<presentation::management::views::ManagementPanelView>(
        context_->Resolve<presentation::management::IManagementPanelView>());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible());
    game_->RunFrames(30);  // the panel grows in

    // The restroom's item, found by its title, and its purchase button.
    const std::string title = LocalizationService::AreaName(AreaType::Bathroom);
    // Content() gives the element itself while FindElement walks shared pointers, so the owning
    // pointer is recovered from the element.
    const auto root = panel->Frame().Content().shared_from_this();
    // Both conditions are needed: the title picks the restroom among the items, and the purchase
    // button rules out an element that merely shows the same title. The label is null for elements
    // without a "Title", hence the check before its text is read.
    auto item = FindElement(root, [&](const platform::ui::UiElement& element) {
        auto label = element.FindAs<platform::ui::Label>("Title");
        return label != nullptr && label->Text() == title && element.Find("PurchaseButton") != nullptr;
    });
    ASSERT_NE(item, nullptr) << "the build panel lists the restroom";
    auto buy = item->FindAs<presentation::ui_kit::views::ReactiveButton>("PurchaseButton");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->Interactable()) << "a new game affords the restroom";
    game_->Click(*buy);

    EXPECT_TRUE(restroom->IsUnlocked().Value());
    // Price and power come from the room's own provider, so the expectations follow the design
    // data when it changes.
    EXPECT_DOUBLE_EQ(cash->Amount().Value(), cashBefore - restroom->Cost());
    EXPECT_EQ(power->PowerConsumption().Value(), powerBefore + restroom->RequiredPower());
    // The room drawn: its unlocked look replaces the locked one.
    auto scene = game_->engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
    // The provider's flag says nothing about the picture, so the objects in the scene are checked
    // too: exactly one of the two looks may be active.
    auto drawn = scene->Objects().Find("World/Areas/Bathroom/Bathroom room");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->Find("Unlocked")->ActiveSelf());
    EXPECT_FALSE(drawn->Find("Locked")->ActiveSelf());
}

TEST_F(PlayerScenariosGameTest, TheTipJarInTheLobbyFillsWhileGuestsAreServedAndATapCollectsIt) {
    ASSERT_TRUE(loaded_);
    auto controller = context_->Resolve<economy::collectible_cash::CollectibleCashController>();
    auto jar = std::dynamic_pointer_cast<presentation::collectible_cash::views::CollectibleCashView>(
        controller->View());
    ASSERT_NE(jar, nullptr) << "the jar is drawn";
    auto config = context_->Resolve<economy::collectible_cash::CollectibleCashConfig>();
    EXPECT_EQ(jar->JarSprite(), config->EmptySprite());
    EXPECT_FALSE(jar->Canvas()->ActiveSelf()) << "nothing to tap in an empty jar";
    auto scene = game_->engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
    EXPECT_EQ(jar->Jar()->Parent(), scene->Objects().Find("World/Areas/Lobby"))
        << "the jar stands in the lobby";

    // The new game's guests come in and are served; tips drop in meanwhile.
    auto tips = context_->Resolve<economy::collectible_cash::ICollectibleCashProvider>();
    // Stops at the first tip and gives up after 7,200 frames, two minutes at 60 frames a second,
    // so a game in which no guest tips fails at the assertion below instead of running forever.
    for (int frame = 0; frame < 60 * 120 && tips->Amount().Value() <= 0.0; ++frame) {
        game_->RunFrames(1);
    }
    // Kept before the click, since collecting sets the jar back to 0.
    const double amount = tips->Amount().Value();
    ASSERT_GT(amount, 0.0);
    EXPECT_EQ(jar->JarSprite(), config->FullSprite());
    ASSERT_TRUE(jar->Canvas()->ActiveSelf());

    auto cash = context_->Resolve<economy::cash::ICashProvider>();
    std::vector<double> gains;
    double last = cash->Amount().Value();
    // Records each rise of the cash on its own, because other income or costs may arrive while the
    // click is handled and would blur a plain before-and-after difference. From 100 to 130 to 120
    // the list holds just 30; last follows the falls as well, so the next rise is measured from
    // 120. A call with an unchanged amount adds nothing.
    auto record = cash->Amount().Subscribe([&](double now) {
        if (now > last) {
            gains.push_back(now - last);
        }
        last = now;
    });
    game_->Click(*jar->CollectButton());
    // The callback refers to the locals gains and last, while the game lives on in the fixture and
    // quits after the test body; it must be detached before they go.
    record->Dispose();
    EXPECT_NE(std::find(gains.begin(), gains.end(), amount), gains.end()) << "the tips are credited";
    EXPECT_EQ(tips->Amount().Value(), 0.0);
    EXPECT_EQ(jar->JarSprite(), config->EmptySprite());
    EXPECT_FALSE(jar->Canvas()->ActiveSelf());
}

}  // namespace
}  // namespace corvalla::app
