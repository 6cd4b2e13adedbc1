/*
 * Loads prepared savegames and resets the game from the debug panel, then checks the scenes that
 * come up afterwards. The fixture starts a debug game in its constructor, a test opens the panel
 * and takes an entry, and the entry writes the savegame file and starts a reload. The reload
 * replaces the scene contexts, so whatever was resolved before it belongs to the old scenes and
 * has to be resolved again. Results are read from the file, from the new scenes and from the
 * project context. A separate test builds a release game and checks that the panel stays out of
 * reach.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "presentation/cheats/CheatContainers.h"
#include "presentation/cheats/CheatSavegamesConfig.h"
#include "presentation/cheats/CheatSavegamesController.h"
#include "presentation/cheats/ICheatSavegamesView.h"
#include "presentation/cheats/views/CheatSavegamesView.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/views/HudView.h"
#include "shell/savegame/Savegame.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::app {
namespace {

using presentation::cheats::CheatSavegamesController;
using presentation::cheats::ICheatSavegamesView;
using presentation::cheats::views::CheatSavegamesView;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::dining_room::TableType;

// The order matters: the reload check compares this list element by element with the loaded
// scenes, so Savegame has to come before Game.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Reads the file afresh on each call, so it shows what is on disk at that moment. Parsing throws
// when the file is missing, empty or not valid JSON, which fails the calling test.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// A debug build played through the window's input, with the prepared savegames the game ships.
class CheatSavegamesGameTest : public ::testing::Test {
protected:
    // A gtest ASSERT cannot be used in a constructor, so the result of loading is kept in a field
    // that each test asserts first.
    CheatSavegamesGameTest() {
        options.directory = directory.Path();
        game = std::make_unique<GameHarness>(options);
        game->Start();
        loaded = game->RunUntilLoaded(kPlaying);
    }

    // Looks the context up on each call instead of keeping it, because a reload puts a new one in
    // its place.
    std::shared_ptr<platform::di::Context> Scene() const { return game->SceneContext(SceneIndex::Game); }
    std::shared_ptr<shell::savegame::Savegame> Savegame() const {
        return game->SceneContext(SceneIndex::Savegame)->Resolve<shell::savegame::Savegame>();
    }

    // Opens the panel with the HUD's debug button, as the player does, and waits for its pop-in.
    std::shared_ptr<CheatSavegamesView> OpenPanel() {
        auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
            Scene()->Resolve<presentation::hud::HudController>()->View());
        game->RunFrames(90);  // the video overlay's fade-out at the start, which takes taps meanwhile
        // This click goes through the window's input, so anything lying over the button would take
        // it. That is why the frames above have to pass first.
        game->Click(*hud->DebugButton());
        auto panel = std::dynamic_pointer_cast<CheatSavegamesView>(Scene()->Resolve<ICheatSavegamesView>());
        game->RunFrames(30);
        return panel;
    }

    // The reload chain ran and the new scenes are up (their contexts are new ones).
    bool Reloaded(const std::shared_ptr<platform::di::Context>& oldGameScene) {
        // Waits at most 60 frames. The expected scenes are also loaded before the reload begins,
        // so the list alone proves nothing; the context must differ as well. The caller's shared
        // pointer keeps the old context alive, so its address cannot be reused and the comparison
        // stays reliable.
        for (int frame = 0; frame < 60; ++frame) {
            game->RunFrames(1);
            if (game->engine->Scenes()->LoadedScenes() == kPlaying &&
                game->engine->Scenes()->PendingCount() == 0 && Scene() != oldGameScene) {
                return true;
            }
        }
        return false;
    }

    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    // Declared after the directory and therefore destroyed before it, so the game is gone by the
    // time its directory is.
    std::unique_ptr<GameHarness> game;
    bool loaded = false;
};

TEST_F(CheatSavegamesGameTest, ThePlayerLoadsAPreparedSavegameFromTheDebugButtonThroughTheReloadChain) {
    ASSERT_TRUE(loaded);
    auto panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Visible());

    const auto& prepared =
        game->Project()->Resolve<presentation::cheats::CheatSavegamesConfig>()->CheatSavegames();
    // With at least two, the last prepared savegame is a different one from the first.
    ASSERT_GE(prepared.size(), 2u) << "the game ships prepared savegames";
    std::vector<std::string> names;
    for (const auto& entry : panel->Entries()) {
        names.push_back(entry->NameLabel()->Text());
    }
    // The reset entry comes first, so prepared savegame i sits at panel entry i + 1, and the last
    // entry belongs to the last savegame.
    std::vector<std::string> expected{"RESET"};
    for (const auto& savegame : prepared) {
        expected.push_back(savegame.name);
    }
    EXPECT_EQ(names, expected);

    const auto late = nlohmann::json::parse(prepared.back().text);
    auto oldGameScene = Scene();
    game->Click(*panel->Entries().back()->Button());
    ASSERT_TRUE(Reloaded(oldGameScene));
    // Lets go of the old context once the comparison is done, so the test does not keep the
    // replaced scene alive.
    oldGameScene.reset();

    auto savegame = Savegame();
    EXPECT_EQ(savegame->Id, late.at("Id").get<std::string>());
    EXPECT_EQ(ReadJson(game->SavegameFile()).at("Id"), late.at("Id")) << "the file the new scene read";
    EXPECT_EQ(savegame->Data.ApplicationTimeSavegame.LastSavedTimeStamp.Serialized(),
              late.at("Data")
                  .at("ApplicationTimeSavegame")
                  .at("LastSavedTimeStamp")
                  .at("Serialized")
                  .get<std::int64_t>())
        << "the prepared savegame keeps its own stamp; the replacement stamped the one it replaced";
    EXPECT_EQ(game->Project()->Resolve<shell::services::preferences::IPreferences>()->SavegameId(),
              savegame->Id);
    auto tables = Scene()->Resolve<world::dining_room::ITablesUnlockProvider>();
    // Full tables tell this savegame apart from a new game, which the reset test below finds with
    // one small table unlocked.
    EXPECT_TRUE(tables->HasMaxTables(TableType::Small));
    EXPECT_TRUE(tables->HasMaxTables(TableType::Big));
    EXPECT_GE(Scene()->Resolve<economy::cash::ICashProvider>()->Amount().Value(),
              late.at("Data").at("CashSavegame").at("Cash").get<double>())
        << "its cash, and what the restaurant earned since the savegame was left";
    EXPECT_THAT(game->log->errors, ::testing::IsEmpty());
}

TEST_F(CheatSavegamesGameTest, OnlyTheFirstEntryTakenCountsUntilTheReload) {
    ASSERT_TRUE(loaded);
    auto panel = OpenPanel();
    // Three entries are the reset and two prepared savegames, which the indexes below rely on: 1
    // is the first savegame, 2 the second and 0 the reset.
    ASSERT_EQ(panel->Entries().size(), 3u);
    const auto& prepared =
        game->Project()->Resolve<presentation::cheats::CheatSavegamesConfig>()->CheatSavegames();
    const auto first = nlohmann::json::parse(prepared.front().text);
    auto oldGameScene = Scene();
    auto controller = oldGameScene->Resolve<CheatSavegamesController>();

    // Two taps in one frame: the second would write its savegame while the first reload runs.
    panel->Entries()[1]->Button()->OnPointerClick({});
    panel->Entries()[2]->Button()->OnPointerClick({});
    panel->Entries()[0]->Button()->OnPointerClick({});
    // No frame has run since the taps, so this sees the controller while the reload is still
    // ahead, with the file already written.
    EXPECT_TRUE(controller->IsLoading());
    EXPECT_EQ(ReadJson(game->SavegameFile()).at("Id"), first.at("Id")) << "written once, by the first tap";
    ASSERT_TRUE(Reloaded(oldGameScene));
    oldGameScene.reset();
    // The controller came from the old scene too, so it is released along with the context before
    // the new scene is examined.
    controller.reset();

    EXPECT_EQ(Savegame()->Id, first.at("Id").get<std::string>());
    EXPECT_THAT(game->log->errors, ::testing::IsEmpty()) << "no second reload was asked for";
    EXPECT_FALSE(Scene()->Resolve<CheatSavegamesController>()->IsLoading())
        << "the reloaded panel takes taps again";
}

TEST_F(CheatSavegamesGameTest, ResetWritesANewGameWithAFreshIdAndTheStartValues) {
    ASSERT_TRUE(loaded);
    const std::string oldId = Savegame()->Id;
    const double startCash = Scene()->Resolve<economy::cash::ICashProvider>()->Amount().Value();
    // Moves the cash away from its start value; without this the comparison at the end could pass
    // even if the reset had left the cash alone.
    Scene()->Resolve<presentation::cheats::CurrencyCheatContainer>()->GiveMeCash();
    auto panel = OpenPanel();
    auto oldGameScene = Scene();
    game->Click(*panel->Entries().front()->Button());
    ASSERT_TRUE(Reloaded(oldGameScene));
    oldGameScene.reset();

    // The id must change, and the next check ties the new one to the file, so the game in memory
    // and the one on disk are the same.
    EXPECT_NE(Savegame()->Id, oldId);
    EXPECT_EQ(ReadJson(game->SavegameFile()).at("Id").get<std::string>(), Savegame()->Id);
    EXPECT_DOUBLE_EQ(Scene()->Resolve<economy::cash::ICashProvider>()->Amount().Value(), startCash);
    EXPECT_EQ(
        Scene()->Resolve<world::dining_room::ITablesUnlockProvider>()->GetUnlockedAmount(TableType::Small),
        1);
}

// Stands outside the fixture, whose constructor starts a game at once and leaves no chance to turn
// the debug build off.
TEST(CheatSavegamesReleaseTest, AReleaseBuildHasNoDebugButtonAndNoSavegamesPanel) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    options.debugBuild = false;
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto hud = std::dynamic_pointer_cast<presentation::hud::views::HudView>(
        scene->Resolve<presentation::hud::HudController>()->View());
    EXPECT_FALSE(hud->DebugButton()->ActiveSelf());
    EXPECT_EQ(scene->TryResolve<CheatSavegamesController>(), nullptr);
    // Calls the handler directly, past the window's input, so the click arrives even though the
    // button is inactive. The panel's view still resolves in a release build and has to stay
    // hidden.
    hud->DebugButton()->OnPointerClick({});
    game.RunFrames(2);
    EXPECT_FALSE(scene->Resolve<ICheatSavegamesView>()->Visible());
}

}  // namespace
}  // namespace corvalla::app
