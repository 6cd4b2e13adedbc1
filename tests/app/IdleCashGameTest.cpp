/*
 * Plays a new game until it quits, ages its save on disk, then starts a second harness on the same
 * directory and checks the pop-up and the credited cash. The income rate and the cash at quit are
 * taken from the first game, because the second one is measured against them. The order matters:
 * the save may be edited only after the first harness is gone and before the second one loads it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/idle_cash/pop_up/IIdleCashPopUpProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "presentation/idle_cash/views/IdleCashPopupView.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Moves the stamp of the saved session back by that many seconds.
void MoveSavedClockBack(const std::filesystem::path& file, std::int64_t seconds) {
    // The whole file is parsed before the output stream opens it and truncates it. Both streams
    // are temporaries, so each closes at the end of its own statement.
    nlohmann::json savegame;
    std::ifstream(file) >> savegame;
    auto& stamp = savegame["Data"]["ApplicationTimeSavegame"]["LastSavedTimeStamp"]["Serialized"];
    // The stamp counts 10,000,000 units to the second, so 3,600 seconds take off 36,000,000,000,
    // more than 32 bits can hold.
    stamp = stamp.get<std::int64_t>() - seconds * 10'000'000;
    std::ofstream(file) << savegame.dump();
}

// An hour away from a new game: on the shipped clock (a game minute per real second) 3,600 game
// minutes, 2.5 days, of which the opening hours are 2.5 x 1,020 = 2,550 minutes, 2,550 real
// seconds at the estimate of the restaurant; the wages of 2 whole days: 2 x (50 + 20 + 60 + 80).
TEST(IdleCashGameTest, AnHourAwayOpensThePopUpWithTheProfitCredited) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    double cashAtQuit = 0;
    double rate = 0;
    {
        GameHarness first(options);
        first.Start();
        ASSERT_TRUE(first.RunUntilLoaded(kPlaying));
        auto scene = first.SceneContext(SceneIndex::Game);
        rate = scene->Resolve<economy::idle_cash::IIdleCashProvider>()->IdleCashPerSecond().Value();
        first.Quit();
        // Read after Quit, so whatever quitting does to the cash is already part of the baseline.
        cashAtQuit = scene->Resolve<economy::cash::ICashProvider>()->Amount().Value();
        // The second harness continues from the first one's clock, so the time away is the 3,600
        // seconds taken off the stamp and not also a gap between two clocks.
        options.wallClock = first.WallNow();
    }
    ASSERT_GT(rate, 0.0);
    MoveSavedClockBack(options.directory / "savegame.json", 3600);

    GameHarness again(options);
    again.Start();
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    auto scene = again.SceneContext(SceneIndex::Game);
    auto popUp = scene->Resolve<economy::idle_cash::pop_up::IIdleCashPopUpProvider>();
    auto view = std::dynamic_pointer_cast<presentation::idle_cash::views::IdleCashPopupView>(
        scene->Resolve<presentation::idle_cash::IIdleCashPopupView>());
    ASSERT_NE(view, nullptr);

    // The rate is the one measured in the first session; only the 2,550 open seconds and the
    // wages, 420 in all, are fixed numbers.
    const double earned = 2550 * rate;
    const double wages = 2 * (50 + 20 + 60 + 80);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->Frame().Title()->Text(), "Hello again!");
    EXPECT_DOUBLE_EQ(popUp->IdleSeconds().Value(), 3600);
    EXPECT_NEAR(popUp->CashEarned().Value(), earned, 1e-9);
    EXPECT_NEAR(popUp->CashSpent().Value(), wages, 1e-9);
    EXPECT_NEAR(popUp->CashProfit().Value(), earned - wages, 1e-9);
    EXPECT_NEAR(scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(), cashAtQuit + earned - wages,
                1e-9);
    EXPECT_TRUE(view->WatchButton()->ActiveSelf()) << "a profit";
    again.RunFrames(30);  // the pop-up grows in
    again.Click(*view->ContinueButton());
    EXPECT_FALSE(view->Visible()) << "\"Let's go!\" closes it";
    again.Quit();
}

}  // namespace
}  // namespace corvalla::app
