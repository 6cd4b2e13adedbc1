/*
 * Checks a VIP guest's visit from its start on the hour to the paid or declined offer. A first
 * game is run only to produce a save, whose clock is then moved to just before noon; the game
 * under test starts from that file in the same directory. One test accepts the offer and follows
 * the cash, the other goes through the guest's button in the world and declines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameHarness.h"
#include "economy/cash/ICashProvider.h"
#include "economy/idle_cash/IIdleCashProvider.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterView.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/time/TimeSpan.h"
#include "presentation/instant_cash/InstantCashCharacterPanelController.h"
#include "presentation/instant_cash/views/InstantCashCharacterPanelView.h"
#include "presentation/instant_cash/views/InstantCashCharacterView.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

// Both scenes must be up before the tests resolve anything from the Game scene.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A saved game at 11:59: its next start steps the clock to 12:00, a VIP hour (every 4 hours).
// A saved game at 11:59, started again: 12:00 is a VIP hour.
void SaveAGameAtNoon(HarnessOptions& options) {
    {
        // The inner scope destroys this game before its save file is read and rewritten below.
        GameHarness first(options);
        first.Start();
        // A failure here leaves only this helper, so a caller has to ask HasFatalFailure to notice
        // it.
        ASSERT_TRUE(first.RunUntilLoaded(kPlaying));
        first.Quit();
        // Hands the wall time on through the caller's options, so the next game begins at the
        // moment this one ended.
        options.wallClock = first.WallNow();
    }
    const auto file = options.directory / "savegame.json";
    nlohmann::json savegame;
    // The temporary stream closes at the end of the statement, before the same file is opened for
    // writing.
    std::ifstream(file) >> savegame;
    savegame["Data"]["GameTimeSavegame"]["GameTimeTicks"] = platform::time::TimeSpan(11, 59, 0).Ticks();
    std::ofstream(file) << savegame.dump();
}

TEST(VipGuestGameTest, AVisitStartsOnTheHourAndWatchPaysItsSumOnce) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    SaveAGameAtNoon(options);
    // Without a usable save the visit checks below would fail for an unrelated reason.
    if (::testing::Test::HasFatalFailure()) {
        return;
    }

    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.SceneContext(SceneIndex::Game);
    auto visit = scene->Resolve<economy::instant_cash::IInstantCashActorProvider>();
    const double daily = scene->Resolve<economy::idle_cash::IIdleCashProvider>()->DailyIncomeAmount().Value();
    ASSERT_TRUE(visit->IsActive().Value());
    const double sum = visit->CashAmount().Value();
    // The offer lies between one and two days of idle income: with 500 a day, between 500 and
    // 1000.
    EXPECT_GE(sum, 1.0 * daily);
    EXPECT_LE(sum, 2.0 * daily);

    auto panel = scene->Resolve<presentation::instant_cash::InstantCashCharacterPanelController>();
    auto view = std::dynamic_pointer_cast<presentation::instant_cash::views::InstantCashCharacterPanelView>(
        panel->View());
    ASSERT_NE(view, nullptr);
    panel->Open();
    game.RunFrames(30);  // the panel grows in
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->NoText()->Text(), "No, thanks");
    auto cash = scene->Resolve<economy::cash::ICashProvider>();
    std::vector<double> gains;  // the cleaners' wages fall due at 12:01 meanwhile
    double last = cash->Amount().Value();
    auto watch = cash->Amount().Subscribe([&](double value) {
        // Records rises only, so wages do not hide the payment. Cash going 100, 90, 590 gives a
        // single gain of 500.
        if (value > last) {
            gains.push_back(value - last);
        }
        // Falls must move the mark as well; otherwise the same example would measure 490 from the
        // old 100.
        last = value;
    });
    game.Click(*view->DrawnYesButton());
    EXPECT_FALSE(visit->IsActive().Value()) << "the guest leaves at once";
    game.RunFrames(30);  // the panel shrinks away
    EXPECT_FALSE(view->Visible());
    // That is 92 frames, which with the 30 already run makes 122 since the click, two more than
    // two seconds.
    game.RunFrames(2 * 60 + 2 - 30);  // a little over the desktop network's 2-second wait
    ASSERT_EQ(gains.size(), 1u);
    // The gain is a difference of two totals, so a tiny rounding error is allowed.
    EXPECT_NEAR(gains[0], sum, 1e-9);
    // Three more seconds exceed the two-second wait, so a repeated payment would show up.
    game.RunFrames(3 * 60);
    EXPECT_EQ(gains.size(), 1u) << "paid once";
    // The callback refers to the local gains and last, so it is detached before the game quits and
    // they go away.
    watch->Dispose();
    game.Quit();
}

TEST(VipGuestGameTest, TheGuestsWorldButtonShowsWhileItWaitsAndOpensTheOffer) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();
    SaveAGameAtNoon(options);
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto scene = game.SceneContext(SceneIndex::Game);
    ASSERT_TRUE(scene->Resolve<economy::instant_cash::IInstantCashActorProvider>()->IsActive().Value());
    auto button = std::dynamic_pointer_cast<presentation::instant_cash::views::InstantCashCharacterView>(
        scene->Resolve<economy::instant_cash::IInstantCashCharacterView>());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Canvas()->ActiveSelf()) << "not while the guest walks in";
    // Gives the guest up to 3600 frames, one minute, to reach its spot, and stops at the first
    // frame that shows the button.
    for (int frame = 0; frame < 60 * 60 && !button->Canvas()->ActiveSelf(); ++frame) {
        game.RunFrames(1);
    }
    ASSERT_TRUE(button->Canvas()->ActiveSelf()) << "the guest waits at its spot";
    EXPECT_TRUE(button->Button()->Interactable());

    auto panel = scene->Resolve<presentation::instant_cash::InstantCashCharacterPanelController>();
    game.Click(*button->Button());
    EXPECT_TRUE(panel->View()->Visible());
    game.RunFrames(30);  // the panel grows in
    // The controller exposes the view through a more general type, so the cast is needed to reach
    // the drawn button.
    game.Click(*std::dynamic_pointer_cast<presentation::instant_cash::views::InstantCashCharacterPanelView>(
                    panel->View())
                    ->DrawnNoButton());
    EXPECT_FALSE(scene->Resolve<economy::instant_cash::IInstantCashActorProvider>()->IsActive().Value())
        << "declined: the guest leaves";
    // The visit ends within the click, while the button is given two frames to disappear.
    game.RunFrames(2);
    EXPECT_FALSE(button->Canvas()->ActiveSelf()) << "no button over a leaving guest";
    game.Quit();
}

}  // namespace
}  // namespace corvalla::app
