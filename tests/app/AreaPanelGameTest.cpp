/*
 * Uses the area management panel as a player would, clicking the drawn buttons and then comparing
 * the economy's models with what the panel shows. The fixture starts a game, finds the panel's
 * view and records smoke puffs. Each test opens the panel through the world button of a small
 * table, adds the cash it needs and runs a frame before clicking a button that costs money. Checks
 * pair the two sides, so a click that changes the model but not the drawing fails, and so does the
 * reverse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/components/IAreaUpgradeTabProvider.h"
#include "economy/components/views/UpgradeableRoomView.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/di/Installer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/area_management/views/AreaManagementPanelView.h"
#include "presentation/effects/ISmokeParticleEffectProvider.h"
#include "shell/services/localization/LocalizationService.h"
#include "world/area_management/IAreaManagementPanelProvider.h"

namespace corvalla::app {
namespace {

using presentation::area_management::views::AreaManagementPanelView;
using shell::services::localization::LocalizationService;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

// Scene indices that must be loaded before the game counts as being played.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};
// Component id of the plates, used both to find their item in the upgrades tab and their sprites
// in the world.
constexpr int kPlates = 4;

// The puffs the game's smoke plays.
struct RecordingSmoke {
    std::vector<platform::core::Vector3> puffs;
    platform::rx::DisposablePtr subscription;
};

// A new game (every tutorial done), played with the mouse through the engine's input and the UI.
class AreaPanelGameTest : public ::testing::Test {
protected:
    // The directory has to be in the options before the harness is built from them. Loading is
    // checked with EXPECT because GoogleTest's ASSERT macros return from the function and can't be
    // used in a constructor.
    AreaPanelGameTest() {
        options_.directory = directory_.Path();
        game_ = std::make_unique<GameHarness>(options_);
        game_->Start();
        EXPECT_TRUE(game_->RunUntilLoaded(kPlaying));
        context_ = game_->SceneContext(SceneIndex::Game);
        auto smoke = context_->Resolve<presentation::effects::ISmokeParticleEffectProvider>();
        // The event carries no position, so the callback reads it from the provider at the moment
        // of the event.
        smoke_->subscription = smoke->OnShowParticles().Subscribe(
            [puffs = smoke_, smoke] { puffs->puffs.push_back(smoke->Position()); });
        // Gives null when the view is of another type, which is why each test asserts panel_
        // first.
        panel_ = std::dynamic_pointer_cast<AreaManagementPanelView>(
            context_->Resolve<presentation::area_management::IAreaManagementPanelView>());
    }
    ~AreaPanelGameTest() override {
        // Unsubscribes while the game is still running, so nothing is recorded during Quit. It
        // also drops the callback, which holds the provider it is subscribed to.
        smoke_->subscription->Dispose();
        game_->Quit();
    }

    // The first unlocked small table's drawn world button.
    const platform::ui::UiElement* SmallTableButton() const {
        auto scene = game_->engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
        for (const auto& root : scene->Objects().Find("World")->Children()) {
            if (root->Name() != "Small table") {
                continue;
            }
            auto button = root->Find("Open panel");
            if (button == nullptr || !button->ActiveSelf()) {
                continue;
            }
            const auto at = button->WorldPosition();
            for (const auto& canvas : game_->ui->Canvases()) {
                // Canvases share one name, so the position tells them apart. Only x is compared,
                // with a small tolerance for rounding, which means that tables with buttons at the
                // same x would not be distinguished.
                if (canvas->Name() == "AreaPanelButton" && canvas->ActiveSelf() &&
                    std::abs(canvas->WorldPosition().x - at.x) < 1e-4f) {
                    return canvas->Children().front().get();
                }
            }
        }
        return nullptr;
    }

    foundation::savegame::testing::TempDirectory directory_;
    HarnessOptions options_;
    std::shared_ptr<RecordingSmoke> smoke_ = std::make_shared<RecordingSmoke>();
    std::unique_ptr<GameHarness> game_;
    std::shared_ptr<platform::di::Context> context_;
    std::shared_ptr<AreaManagementPanelView> panel_;
};

// Buys one level of plates and follows its effect through the model, the cash, the panel's text,
// the smoke and the sprites in the world.
TEST_F(AreaPanelGameTest, ASmallTablesPlatesAreUpgradedFromItsPanel) {
    ASSERT_NE(panel_, nullptr);
    const auto* button = SmallTableButton();
    ASSERT_NE(button, nullptr) << "a new game has an unlocked small table with its button";
    game_->Click(*button);
    ASSERT_TRUE(panel_->Visible());
    auto model = context_->Resolve<world::area_management::IAreaManagementPanelProvider>();
    EXPECT_EQ(model->AreaType().Value(), world::AreaType::Dining);
    EXPECT_TRUE(model->IsOpen().Value());
    EXPECT_EQ(panel_->Frame().Title()->Text(), LocalizationService::AreaName(world::AreaType::Dining));
    EXPECT_TRUE(panel_->Tabs()->ActiveSelf()) << "tables have waiters";
    const auto& effects = panel_->DrawnInformation().EffectFields();
    // Guards the index below, since a shorter list would be read past its end.
    ASSERT_GE(effects.size(), 3u);
    EXPECT_TRUE(effects[2]->ActiveSelf());

    auto plates = panel_->DrawnUpgradesTab()->FindItem(kPlates);
    ASSERT_NE(plates, nullptr);
    game_->Click(*plates->Button());
    auto tab = context_->Resolve<economy::components::IAreaUpgradeTabProvider>();
    const auto selected = tab->CurrentSelectedComponent().Value();
    ASSERT_NE(selected, nullptr);
    ASSERT_EQ(selected->Provider()->ComponentId(), kPlates);
    EXPECT_EQ(panel_->DrawnUpgradesTab()->Shown().name, "Plates");

    // A reference to the live component, so level and cost are copied before the click. Read
    // afterwards, they would describe the upgraded plates and the comparisons would mean nothing.
    const auto& component = *selected->Provider();
    const int level = component.Level().Value();
    const double cost = component.UpgradeCost().Value();
    context_->Resolve<economy::cash::ICashModifier>()->Add(cost + 10.0);
    auto cash = context_->Resolve<economy::cash::ICashProvider>();
    // Taken after the cash is added, so the difference checked below is the price alone.
    const double before = cash->Amount().Value();
    // Gives the upgrade button a frame to take in the new balance before it is tested and clicked.
    game_->RunFrames(1);
    ASSERT_TRUE(panel_->DrawnUpgradesTab()->UpgradeButton()->Interactable());
    game_->Click(*panel_->DrawnUpgradesTab()->UpgradeButton());

    EXPECT_EQ(component.Level().Value(), level + 1);
    EXPECT_DOUBLE_EQ(cash->Amount().Value(), before - cost);
    EXPECT_EQ(panel_->DrawnUpgradesTab()->Shown().level, LocalizationService::LevelWithLabel(level + 1));
    EXPECT_EQ(smoke_->puffs.size(), 1u) << "one puff over the upgraded plates";
    // The plates are drawn at their new level.
    auto scene = game_->engine->Scenes()->Find(static_cast<int>(SceneIndex::Game));
    bool drawn = false;
    for (const auto& root : scene->Objects().Find("World")->Children()) {
        auto view = root->GetComponent<economy::components::views::UpgradeableRoomView>();
        // Same choice of table as in SmallTableButton: the first one whose panel button is active.
        // The name and the view are tested first, so Find is not used on other objects, which may
        // have no such child.
        if (root->Name() == "Small table" && view != nullptr && root->Find("Open panel")->ActiveSelf()) {
            for (const auto& sprite : view->GetComponentItem(kPlates).views) {
                // One enabled sprite is enough, as the plates may consist of several.
                drawn = drawn || sprite->Renderer().IsEnabled();
            }
            break;
        }
    }
    EXPECT_TRUE(drawn);

    // Closed with its button, the panel reports it.
    game_->Click(*panel_->Frame().CloseButton());
    EXPECT_FALSE(panel_->Visible());
    EXPECT_FALSE(model->IsOpen().Value());
}

// Hires and fires one waiter with the mouse, then checks which tab the panel shows when it is
// opened again.
TEST_F(AreaPanelGameTest, AWaiterIsHiredAndFiredFromTheStaffTab) {
    ASSERT_NE(panel_, nullptr);
    const auto* button = SmallTableButton();
    ASSERT_NE(button, nullptr);
    game_->Click(*button);
    game_->Click(*panel_->StaffTabReactiveButton());
    ASSERT_TRUE(panel_->DrawnStaffTab()->Root()->ActiveInHierarchy());
    auto staff = context_->Resolve<economy::staff::IAreaStaffCollectionProvider>();
    auto waiters = staff->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Waiter)->Provider();
    // Copied before the hire, since the property changes with the clicks. The later checks are
    // relative to it and do not depend on how many waiters a new game has.
    const int hired = waiters->HiredStaff().Value();
    context_->Resolve<economy::cash::ICashModifier>()->Add(waiters->HiringCost() + 10.0);
    game_->RunFrames(1);

    game_->Click(*panel_->DrawnStaffTab()->Hire());
    EXPECT_EQ(waiters->HiredStaff().Value(), hired + 1);
    // Portraits count from 0, so the old number of waiters is the index of the new one: with 1
    // hired before, Portraits()[1] is the second portrait. A full red channel is taken as the sign
    // that it is drawn as hired.
    EXPECT_EQ(panel_->DrawnStaffTab()->Portraits()[static_cast<std::size_t>(hired)]->GetColor().r, 1.0f);
    ASSERT_TRUE(panel_->DrawnStaffTab()->Fire()->Interactable());
    game_->Click(*panel_->DrawnStaffTab()->Fire());
    EXPECT_EQ(waiters->HiredStaff().Value(), hired);

    // Reopened, the panel starts on its upgrades tab.
    game_->Click(*panel_->Frame().CloseButton());
    game_->Click(*button);
    EXPECT_TRUE(panel_->DrawnUpgradesTab()->Root()->ActiveInHierarchy());
    EXPECT_FALSE(panel_->DrawnStaffTab()->Root()->ActiveInHierarchy());
}

}  // namespace
}  // namespace corvalla::app
