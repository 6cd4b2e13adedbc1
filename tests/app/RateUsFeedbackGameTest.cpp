/*
 * Drives the rating question and the feedback panel that follows a No, and checks that the answer
 * lasts. The question can appear when the build panel closes once every small table is bought, and
 * it returns until it is answered; each test therefore buys the tables and then opens and closes
 * that panel. The fixture holds the directory, the launcher and the options but no game, so a test
 * can start a second harness on the same save.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "outside/rate_us/IRateUsPersistence.h"
#include "platform/engine/IUrlLauncher.h"
#include "platform/engine/UrlOpener.h"
#include "presentation/feedback/IFeedbackPanelView.h"
#include "presentation/management/views/ManagementPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/rate_us/IRateUsPanelView.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/dining_room/ITablesUnlockModifier.h"
#include "world/dining_room/ITablesUnlockProvider.h"

namespace corvalla::app {
namespace {

using presentation::feedback::IFeedbackPanelView;
using presentation::management::IManagementPanelView;
using presentation::rate_us::IRateUsPanelView;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;
using world::dining_room::TableType;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Keeps the addresses in the order they were launched and opens nothing. It reports success each
// time, so the caller takes the path of a working desktop.
class RecordingLauncher final : public platform::engine::IUrlLauncher {
public:
    bool Launch(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

// Calls the button's handler directly instead of going through the window's input, so neither the
// position on screen nor an overlay plays a part. The button has to be a platform::ui::Button.
void Click(const std::shared_ptr<presentation::ui_kit::IButton>& button) {
    std::dynamic_pointer_cast<platform::ui::Button>(button)->OnPointerClick({});
}

class RateUsFeedbackGameTest : public ::testing::Test {
protected:
    RateUsFeedbackGameTest() {
        options.directory = directory.Path();
        // The opener and the fixture share one launcher, so the addresses can still be read after
        // the harness that launched them is gone.
        options.urlOpener =
            std::make_shared<platform::engine::UrlOpener>(launcher, std::make_shared<platform::engine::NullLogSink>());
    }

    static std::shared_ptr<platform::di::Context> Scene(GameHarness& game) { return game.SceneContext(SceneIndex::Game); }

    static void BuyEverySmallTable(GameHarness& game) {
        auto scene = Scene(game);
        // Far more cash than a new game has, so that prices don't decide how many tables can be
        // unlocked.
        scene->Resolve<economy::cash::ICashModifier>()->Add(1e9);
        auto unlocks = scene->Resolve<world::dining_room::ITablesUnlockModifier>();
        auto unlocked = scene->Resolve<world::dining_room::ITablesUnlockProvider>();
        // The bound of 20 ends the loop if unlocking ever stops making progress; the assertion
        // below then reports it. That assertion returns from this helper only, and the calling
        // test goes on.
        for (int i = 0; i < 20 && !unlocked->HasMaxTables(TableType::Small); ++i) {
            unlocks->UnlockTable(TableType::Small);
        }
        ASSERT_TRUE(unlocked->HasMaxTables(TableType::Small));
    }

    // Opens the build panel and closes it by its close button, as the player does.
    static void OpenAndCloseTheBuildPanel(GameHarness& game) {
        auto scene = Scene(game);
        scene->Resolve<presentation::panels::IOpenPanelService>()->OpenPanel<IManagementPanelView>();
        auto build = std::dynamic_pointer_cast<presentation::management::views::ManagementPanelView>(
            scene->Resolve<IManagementPanelView>());
        ASSERT_TRUE(build->Visible());
        // This click is the moment at which the rating question may appear, so the tests look at
        // its panel right after this helper returns.
        build->Frame().CloseButton()->OnPointerClick({});
        ASSERT_FALSE(build->Visible());
    }

    template <class TView>
    static std::shared_ptr<TView> Panel(GameHarness& game) {
        return Scene(game)->Resolve<TView>();
    }

    // Asks the record in the savegame scene, not the file, so it shows an answer before any save
    // has been written.
    static bool HasSeen(GameHarness& game) {
        return game.SceneContext(SceneIndex::Savegame)
            ->Resolve<outside::rate_us::IRateUsPersistence>()
            ->HasSeenRateUsPanel()
            .Value();
    }

    foundation::savegame::testing::TempDirectory directory;
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    HarnessOptions options;
};

TEST_F(RateUsFeedbackGameTest, NoAsksForFeedbackWhoseYesMailsUsAndTheQuestionIsNeverAskedAgain) {
    {
        // The inner scope destroys the first game, so the second one has to learn the answer from
        // the saved file.
        GameHarness game(options);
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
        EXPECT_FALSE(HasSeen(game));
        // The same steps before the purchase show that closing the build panel isn't enough on its
        // own.
        OpenAndCloseTheBuildPanel(game);
        EXPECT_FALSE(Panel<IRateUsPanelView>(game)->Visible()) << "not before every small table is bought";

        BuyEverySmallTable(game);
        OpenAndCloseTheBuildPanel(game);
        auto rateUs = Panel<IRateUsPanelView>(game);
        ASSERT_TRUE(rateUs->Visible());

        Click(rateUs->NoButton());
        EXPECT_FALSE(rateUs->Visible());
        EXPECT_TRUE(HasSeen(game));
        auto feedback = Panel<IFeedbackPanelView>(game);
        ASSERT_TRUE(feedback->Visible());

        Click(feedback->YesButton());
        EXPECT_FALSE(feedback->Visible());
        ASSERT_EQ(launcher->urls.size(), 1u);
        // rfind with position 0 tests the start of the string: it returns 0 if the address begins
        // with this prefix. The body after it is left open.
        EXPECT_EQ(launcher->urls[0].rfind("mailto:support@corvalla.example.com?subject=Feedback&body=", 0), 0u)
            << launcher->urls[0];
        // Asked of the opener's own rule, since the recording launcher accepts whatever it is
        // given.
        EXPECT_TRUE(platform::engine::UrlOpener::IsAllowed(launcher->urls[0]));
        game.Quit();
    }

    GameHarness again(options);
    again.Start();
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    EXPECT_TRUE(HasSeen(again)) << "the answer was saved";
    OpenAndCloseTheBuildPanel(again);
    EXPECT_FALSE(Panel<IRateUsPanelView>(again)->Visible());
}

TEST_F(RateUsFeedbackGameTest, YesRemembersTheAnswerAndClosesEvenWithoutAStorePageOnTheDesktop) {
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    BuyEverySmallTable(game);
    OpenAndCloseTheBuildPanel(game);
    auto rateUs = Panel<IRateUsPanelView>(game);
    ASSERT_TRUE(rateUs->Visible());
    // Closes the panel without pressing Yes or No, which must leave the record unset, so the next
    // closing of the build panel brings the question back.
    rateUs->Close();
    EXPECT_FALSE(HasSeen(game)) << "closing without an answer asks again next time";
    OpenAndCloseTheBuildPanel(game);
    ASSERT_TRUE(rateUs->Visible());

    Click(rateUs->YesButton());
    EXPECT_FALSE(rateUs->Visible());
    EXPECT_TRUE(HasSeen(game));
    EXPECT_TRUE(launcher->urls.empty()) << "the desktop has no store page to open";
    EXPECT_FALSE(Panel<IFeedbackPanelView>(game)->Visible());

    // Yes doesn't lead to the feedback panel, so it is opened through the service here to check
    // that its No closes it without writing a mail.
    Scene(game)->Resolve<presentation::panels::IOpenPanelService>()->OpenPanel<IFeedbackPanelView>();
    auto feedback = Panel<IFeedbackPanelView>(game);
    ASSERT_TRUE(feedback->Visible());
    Click(feedback->NoButton());
    EXPECT_FALSE(feedback->Visible());
    EXPECT_TRUE(launcher->urls.empty());
}

}  // namespace
}  // namespace corvalla::app

namespace corvalla::app {
namespace {

// The answer goes into the savegame record at once, so the next save writes it: the periodic
// save, without a pause or quit.
TEST_F(RateUsFeedbackGameTest, TheAnswerIsWrittenWithTheNextPeriodicSave) {
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    BuyEverySmallTable(game);
    OpenAndCloseTheBuildPanel(game);
    auto rateUs = Panel<IRateUsPanelView>(game);
    ASSERT_TRUE(rateUs->Visible());
    // Parses the file afresh on each call. A file that doesn't exist yet counts as not seen, while
    // a file without the expected keys makes at() throw and fails the test.
    const auto seenOnDisk = [&game] {
        std::ifstream in(game.SavegameFile());
        if (!in) {
            return false;
        }
        return nlohmann::json::parse(in).at("Data").at("RateUsSavegame").at("HasSeenRateUsPanel").get<bool>();
    };
    // 360 frames are 6 seconds at 60 frames a second, one more than the save interval of 5, so a
    // periodic save falls within them. It shows that offering the question doesn't set the flag by
    // itself.
    game.RunFrames(6 * 60);
    EXPECT_FALSE(seenOnDisk()) << "offered, not answered";

    Click(rateUs->YesButton());
    game.RunFrames(6 * 60);  // past the next 5-second save
    EXPECT_TRUE(seenOnDisk());
}

}  // namespace
}  // namespace corvalla::app
