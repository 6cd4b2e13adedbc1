/*
 * Plays the start-game tutorial of a real game from its first step to its last and checks the
 * script, the stored record and the game left behind. TutorialGame loads a game and gathers the
 * tutorial's model and record; PlayThrough acts as the player, tapping the dialog or the arrow's
 * hole; Ledger follows cash and purchases meanwhile; FinishAndCheck joins these and compares the
 * result. The restart tests run two games one after the other on the same directory, so the first
 * has to quit and be destroyed before the second loads. Step numbers in the tests are positions in
 * the 48-step script.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/special/spawning/TutorialCustomerSpawner.h"
#include "app/GameHarness.h"
#include "economy/cash/ICashProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/idle_cash/pop_up/IIdleCashPopUpProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffData.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/di/TypeName.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElement.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/idle_cash/views/IdleCashPopupView.h"
#include "presentation/tutorials/ITutorialCollectionProvider.h"
#include "presentation/tutorials/StartGameTutorialModel.h"
#include "presentation/tutorials/arrow/ITutorialArrowProvider.h"
#include "presentation/tutorials/arrow/views/TutorialArrowView.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"
#include "presentation/tutorials/dialog/views/TutorialDialogView.h"
#include "presentation/tutorials/persistence/ITutorialCollectionPersistence.h"
#include "shell/services/scenes/SceneIndex.h"
#include "shell/services/time/IOfflineTimeProvider.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/IPowerGenerationData.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/IRoomUnlockData.h"

namespace corvalla::app {
namespace {

using presentation::tutorials::StartGameTutorialModel;
using presentation::tutorials::TutorialEvent;
using presentation::tutorials::TutorialState;
using presentation::tutorials::TutorialType;
using shell::services::scenes::SceneIndex;
using ::testing::ElementsAre;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Takes the step's dynamic type, since typeid on a polymorphic reference looks at the object
// itself, and keeps what follows the last "::". So "a::b::DialogTutorialStep" gives
// "DialogTutorialStep". The type has to live in a namespace for the cut to be right.
std::string KindOf(const presentation::tutorials::ITutorialStep& step) {
    std::string name = platform::di::Demangle(typeid(step).name());
    return name.substr(name.rfind("::") + 2);
}

// The start-game tutorial of a game the test plays, and its stored record.
class TutorialGame {
public:
    // Leaves loaded false and the pointers null when the scenes do not come up, so callers assert
    // on loaded first. There is no destructor that quits the game; each test calls Quit itself.
    explicit TutorialGame(HarnessOptions options) : game(std::move(options)) {
        game.Start();
        loaded = game.RunUntilLoaded(kPlaying);
        if (!loaded) {
            return;
        }
        scene = game.SceneContext(SceneIndex::Game);
        model = std::dynamic_pointer_cast<StartGameTutorialModel>(
            scene->Resolve<presentation::tutorials::ITutorialCollectionProvider>()->Item(
                TutorialType::StartGameTutorial));
        // The stored record is resolved from the savegame scene's context, while the model and the
        // guests' spawner come from the game scene's.
        record = game.SceneContext(SceneIndex::Savegame)
                     ->Resolve<presentation::tutorials::persistence::ITutorialCollectionPersistence>()
                     ->Item(TutorialType::StartGameTutorial);
        guests = scene->Resolve<actors::special::spawning::TutorialCustomerSpawner>();
    }

    // Declared first and so destroyed last: the context and the objects resolved from it are
    // released while the game still exists.
    GameHarness game;
    bool loaded = false;
    std::shared_ptr<platform::di::Context> scene;
    std::shared_ptr<StartGameTutorialModel> model;
    std::shared_ptr<presentation::tutorials::persistence::ITutorialPersistence> record;
    std::shared_ptr<actors::special::spawning::TutorialCustomerSpawner> guests;
};

HarnessOptions Playing(const std::filesystem::path& directory) {
    HarnessOptions options;
    options.directory = directory;
    options.playTutorials = true;
    options.loadingScreen = true;  // the text layout, so the dialog is the drawn one the player taps
    return options;
}

// Pins the whole script, then watches its beginning run. The list of kinds fixes the order of the
// steps, and the checks after it fix what the dialog, event and cash steps carry.
TEST(TutorialGameTest, ANewGameBuildsTheScriptAndRunsItFromItsSetUp) {
    foundation::savegame::testing::TempDirectory directory;
    TutorialGame play(Playing(directory.Path()));
    ASSERT_TRUE(play.loaded);
    ASSERT_NE(play.model, nullptr);

    const auto& script = play.model->Script();
    ASSERT_EQ(script.size(), 48u);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // A step's own index must equal its position, because the record's current step is
        // compared with plain numbers throughout these tests.
        EXPECT_EQ(script[i]->StepIndex(), static_cast<int>(i));
        kinds.push_back(KindOf(*script[i]));
    }
    const std::string dialog = "DialogTutorialStep";
    const std::string close = "CloseAreaManagerTutorialStep";
    const std::string focus = "FocusAreaTutorialStep";
    const std::string fire = "FireTutorialEventStep";
    const std::string await = "AwaitEventTutorialStep";
    // Position here is the step number: 0 sets up, 13 hires the chef, 24 hires the waiter, 34
    // unlocks the bathroom, 41 upgrades the area and 47 finishes. Adding or removing a step shifts
    // the later ones, and the quit points and stop steps further down must shift with them.
    const std::vector<std::string> expected{"InitStartGameTutorialStep",
                                            focus,
                                            dialog,
                                            "FollowActorStartGameTutorialStep",
                                            dialog,
                                            await,
                                            dialog,
                                            await,
                                            dialog,
                                            "GiveCashTutorialStep",
                                            "UnfollowActorStartGameTutorialStep",
                                            "OpenAreaManagerTutorialStep",
                                            "OpenStaffTabStartGameTutorialStep",
                                            "HireChefStartGameTutorialStep",
                                            close,
                                            fire,
                                            dialog,
                                            "FocusTableStartGameTutorialStep",
                                            "FocusUpgradeItemTutorialStep",
                                            "UpgradeTableStartGameTutorialStep",
                                            close,
                                            fire,
                                            dialog,
                                            "FollowActorStartGameTutorialStep",
                                            "HireWaiterStartGameTutorialStep",
                                            dialog,
                                            "AwaitTableServedStartGameTutorialStep",
                                            dialog,
                                            "UnfollowActorStartGameTutorialStep",
                                            focus,
                                            dialog,
                                            focus,
                                            dialog,
                                            "OpenManagerTutorialStep",
                                            "UnlockBathroomStartGameTutorialStep",
                                            "CloseManagerTutorialStep",
                                            fire,
                                            focus,
                                            dialog,
                                            "OpenAreaManagerTutorialStep",
                                            "FocusUpgradeItemTutorialStep",
                                            "UpgradeAreaTutorialStep",
                                            close,
                                            fire,
                                            "ZoomOutStartGameTutorialStep",
                                            dialog,
                                            fire,
                                            "FinishStartGameTutorialStep"};
    EXPECT_EQ(kinds, expected);

    std::vector<std::vector<int>> texts;
    std::vector<TutorialEvent> awaited;
    std::vector<TutorialEvent> fired;
    // Sorts three kinds of step into lists in script order, so the checks below compare what they
    // carry without naming positions.
    for (const auto& step : script) {
        if (auto* talk = dynamic_cast<presentation::tutorials::steps::DialogTutorialStep*>(step.get())) {
            texts.push_back(talk->DialogTextIds());
        } else if (auto* wait =
                       dynamic_cast<presentation::tutorials::steps::AwaitEventTutorialStep*>(step.get())) {
            awaited.push_back(wait->Event());
        } else if (auto* publish =
                       dynamic_cast<presentation::tutorials::steps::FireTutorialEventStep*>(step.get())) {
            fired.push_back(publish->Event());
        }
    }
    // One entry for each of the twelve dialog steps. Read in order, the ids run from 0 to 22
    // without gap or repeat, so every text is shown once.
    EXPECT_EQ(texts, (std::vector<std::vector<int>>{{0, 1},
                                                    {2},
                                                    {3},
                                                    {4},
                                                    {5, 6, 7, 8, 9},
                                                    {10},
                                                    {11},
                                                    {12},
                                                    {13},
                                                    {14},
                                                    {15, 16, 17},
                                                    {18, 19, 20, 21, 22}}));
    EXPECT_THAT(awaited, ElementsAre(TutorialEvent::CustomerThroughLobby, TutorialEvent::CustomerAtTable));
    EXPECT_THAT(fired, ElementsAre(TutorialEvent::HireChef, TutorialEvent::UpgradeTable,
                                   TutorialEvent::UnlockBathroom, TutorialEvent::UpgradePower,
                                   TutorialEvent::TutorialComplete));
    // Step 9 in the list above. Its amount must equal the chef's hiring cost, since the player is
    // asked to make that hire at step 13.
    const auto* cash = dynamic_cast<presentation::tutorials::steps::GiveCashTutorialStep*>(script[9].get());
    ASSERT_NE(cash, nullptr);
    EXPECT_DOUBLE_EQ(cash->Amount(), play.scene->Resolve<economy::staff::IAreaStaffData>()->HiringCost(
                                         economy::staff::StaffType::Chef));

    // The set-up has spawned the guests; it is done 1.5 s later, and the tutorial runs.
    EXPECT_NE(play.guests->GetActorStateModel(), nullptr);
    // 120 frames are two seconds at 60 frames a second, which leaves half a second over the
    // set-up's 1.5 s.
    play.game.RunFrames(120);
    EXPECT_EQ(play.record->State().Value(), TutorialState::Running);
    EXPECT_GE(play.record->CurrentStepIndex().Value(), 1);

    // Once the camera is on the lobby, the first dialog shows and the player continues past it.
    auto dialogs = play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>();
    // Runs frame by frame, for ten seconds at most, and stops as soon as the first dialog step is
    // reached, so the check below sees exactly step 2.
    for (int frame = 0; frame < 600 && play.record->CurrentStepIndex().Value() < 2; ++frame) {
        play.game.RunFrames(1);
    }
    ASSERT_EQ(play.record->CurrentStepIndex().Value(), 2);
    play.game.RunFrames(60);
    EXPECT_TRUE(dialogs->IsVisible().Value());
    EXPECT_EQ(dialogs->CurrentDialogTextId().Value(), 0);
    // That dialog holds two texts and needs one Continue for each. The second before each next
    // action gives the dialog time to move on.
    for (int text = 0; text < 2; ++text) {
        dialogs->Continue();
        play.game.RunFrames(60);
    }
    EXPECT_GE(play.record->CurrentStepIndex().Value(), 3) << "past the dialog of texts 0 and 1";
    play.game.Quit();
}

// The counterpart of a new game: the model is built with its full script, but five seconds of play
// must leave the step at 0, spawn no guests and show no dialog.
TEST(TutorialGameTest, ACompletedTutorialBuildsItsScriptButRunsNoneOfIt) {
    foundation::savegame::testing::TempDirectory directory;
    HarnessOptions options;
    options.directory = directory.Path();  // the harness marks the tutorial completed
    TutorialGame play(options);
    ASSERT_TRUE(play.loaded);
    ASSERT_NE(play.model, nullptr);
    EXPECT_EQ(play.model->Script().size(), 48u);
    EXPECT_TRUE(play.model->IsCompleted());
    play.game.RunFrames(300);
    EXPECT_EQ(play.guests->GetActorStateModel(), nullptr)
        << "only the set-up step spawns the tutorial guests";
    EXPECT_EQ(play.record->State().Value(), TutorialState::Completed);
    EXPECT_EQ(play.record->CurrentStepIndex().Value(), 0);
    EXPECT_FALSE(
        play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>()->IsVisible().Value());
    play.game.Quit();
}

// Takes the middle of the element's rectangle in canvas units and maps it through the root canvas
// to the screen. A rectangle at (10, 20) sized 100 by 40 has its middle at (60, 40) before the
// mapping.
platform::core::Vector2 ScreenCentre(const platform::ui::UiElement& element) {
    const auto rect = element.CanvasRect();
    return element.RootCanvas()->CanvasToScreen()->Apply(
        platform::core::Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f});
}

// The world arrow's hole lies at the point it shows, where the area's floating button may stand
// only partly: the player taps, inside the hole, the button seen there.
void TapWorldButtonInHole(TutorialGame& play, const platform::ui::UiElement& hole) {
    const auto rect = hole.CanvasRect();
    const auto centre = ScreenCentre(hole);
    // Subtracting the image of (0, 0) from that of (1, 1) cancels the offset and leaves the scale
    // of each axis. If x maps to 2x + 30 and y to 700 - 2y, the images are (32, 698) and (30,
    // 700), and the scale is (2, -2). An axis can come out negative, hence the abs in the half
    // sizes below.
    const auto scale = hole.RootCanvas()->CanvasToScreen()->Apply(platform::core::Vector2{1.0f, 1.0f}) -
                       hole.RootCanvas()->CanvasToScreen()->Apply(platform::core::Vector2{0.0f, 0.0f});
    const float halfWidth = std::abs(rect.width * scale.x) / 2.0f;
    const float halfHeight = std::abs(rect.height * scale.y) / 2.0f;
    for (const auto& canvas : play.game.ui->Canvases()) {
        // Children are checked for emptiness here because front() is called on them below.
        if (!canvas->ActiveSelf() || canvas->Children().empty() ||
            (canvas->Name() != "AreaPanelButton" && canvas->Name() != "OfficeBuildButton")) {
            continue;
        }
        const auto at = ScreenCentre(*canvas->Children().front());
        // A button counts when its centre lies within the hole, edges included; the first one
        // found gets the click, aimed at the button's centre and not the hole's.
        if (std::abs(at.x - centre.x) <= halfWidth && std::abs(at.y - centre.y) <= halfHeight) {
            play.game.Click(at);
            return;
        }
    }
    // With no floating button in the hole, the arrow points at something else in the world, and
    // the middle of the hole is tapped.
    play.game.Click(centre);
}

// A player who does what the tutorial asks, through the game's input as a mouse would: once the
// camera stands still (or follows a guest), a tap on the dialog's bubble while it shows, else on
// the shown arrow's hole. Looks every half second. Returns false when the tutorial is not done
// after maxSeconds. With stopAt, it stops once the tutorial has reached that step.
bool PlayThrough(TutorialGame& play, double maxSeconds, int stopAt = 48) {
    namespace tutorials = presentation::tutorials;
    auto dialogs = play.scene->Resolve<tutorials::dialog::ITutorialDialogProvider>();
    auto arrow = play.scene->Resolve<tutorials::arrow::ITutorialArrowProvider>();
    auto camera = play.scene->Resolve<presentation::camera::IGameCameraProvider>();
    // The player needs real elements to click, so a game without the drawn views fails here at
    // once instead of running out its time. Playing() asks for the text layout for this reason.
    auto dialogView = std::dynamic_pointer_cast<tutorials::dialog::views::TutorialDialogView>(
        play.scene->Resolve<tutorials::dialog::ITutorialDialogView>());
    auto arrowView = std::dynamic_pointer_cast<tutorials::arrow::views::TutorialArrowView>(
        play.scene->Resolve<tutorials::arrow::ITutorialArrowView>());
    if (dialogView == nullptr || arrowView == nullptr) {
        ADD_FAILURE() << "the tutorial's dialog and arrow are not the drawn views";
        return false;
    }
    // Game time at 60 frames a second: 900 seconds are 54000 frames, looked at in 1800 rounds of
    // 30.
    const int frames = static_cast<int>(maxSeconds * 60);
    int movingFrames = 0;
    for (int frame = 0; frame < frames && !play.model->IsCompleted(); frame += 30) {
        // Checked before the next half second and tap, so the player does not act on the step to
        // stop at. The default of 48 lies past the last index, 47, and so never stops the run.
        if (play.record->CurrentStepIndex().Value() >= stopAt) {
            return true;
        }
        play.game.RunFrames(30);
        // A focus or zoom move lasts well under two seconds; a camera still moving after that is
        // following a guest, and the player taps while it does.
        movingFrames = camera->IsMoving().Value() ? movingFrames + 30 : 0;
        // The camera has to be seen moving in four looks in a row before a tap is allowed: counts
        // of 30, 60 and 90 wait, and 120 goes on. One look at a still camera sets the count back
        // to 0.
        if (movingFrames > 0 && movingFrames < 120) {
            continue;
        }
        // The dialog goes first, because it can be up together with an arrow. The provider and the
        // drawn view must both say it is visible before its button is clicked.
        if (dialogs->IsVisible().Value() && dialogView->Visible()) {
            play.game.Click(*dialogView->Button());
        } else if (arrow->IsVisible().Value()) {
            // A shown arrow is either the canvas one, over a UI control, or the sprite one, at a
            // world point. The first is tapped at its mask; the second needs the search for the
            // button seen in its hole.
            const auto& canvas = arrowView->Canvas();
            if (canvas.IsShown()) {
                play.game.Click(*canvas.InputMask());
            } else {
                TapWorldButtonInHole(play, *arrowView->Sprite().InputMask());
            }
        }
    }
    // Also the answer when time runs out, so a stopAt that was not reached gives false.
    return play.model->IsCompleted();
}

// What a play-through costs and earns, from the moment the tutorial's set-up is done: the cash
// the guests pay, the design price of every component level and area the player buys, and the
// frame of the first bought level.
class Ledger {
public:
    // Everything is measured from this moment, so build it when the set-up is done and before the
    // first tap. Each watcher starts from the value it reads here, so a subscription that
    // publishes the current value at once adds nothing.
    explicit Ledger(TutorialGame& play) : play_(play) {
        auto cash = play.scene->Resolve<economy::cash::ICashProvider>();
        last_ = cash->Amount().Value();
        // Rises add to gains, while falls only move the mark. Cash going 100, 150, 120, 130 gives
        // gains of 50 + 10 = 60. Spending is left out on purpose and is priced from the design
        // data instead.
        watch_.push_back(cash->Amount().Subscribe([this](double amount) {
            if (amount > last_) {
                gains += amount - last_;
            }
            last_ = amount;
        }));
        auto tables = play.scene->Resolve<world::dining_room::IDiningRoomProvider>();
        auto tableData = play.scene->Resolve<world::area_data::IDiningRoomData>();
        // Table prices depend on the kind of table, so each table is watched with the data for its
        // own type.
        for (const auto& table : tables->TableBundles()) {
            Watch(*table->Components(), tableData->GetDataForTable(table->Provider()->DiningTableType()));
        }
        Watch(*play.scene->Resolve<world::rooms::IRoomCollectionProvider>()
                   ->GetAreaUpgradeableComponentsCollectionProvider(world::AreaType::Power),
              play.scene->Resolve<world::area_data::IPowerGenerationData>());
        auto restroom = play.scene->Resolve<world::bathroom::IBathroomProvider>();
        const double restroomPrice =
            play.scene->Resolve<world::rooms::IRoomUnlockData>()->GetUnlockCost(world::AreaType::Bathroom);
        bool unlocked = restroom->IsUnlocked().Value();
        // The lambda keeps its own copy of the last state, which is why it is mutable. The price
        // is added on the change from locked to unlocked, and a repeated true adds nothing.
        watch_.push_back(restroom->IsUnlocked().Subscribe([this, unlocked, restroomPrice](bool now) mutable {
            if (now && !unlocked) {
                prices += restroomPrice;
            }
            unlocked = now;
        }));
    }
    // The callbacks hold this object's address, so they must end with it.
    ~Ledger() {
        for (const auto& subscription : watch_) {
            subscription->Dispose();
        }
    }
    // A copy would share the subscriptions, whose callbacks still point at the first object.
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    double gains = 0.0;
    double prices = 0.0;
    // In the engine's own frame count, not counted from the ledger's start; -1 while no level has
    // been bought.
    std::int64_t firstUpgradeFrame = -1;

private:
    void Watch(const economy::components::IAreaUpgradeableComponentsCollectionProvider& area,
               std::shared_ptr<world::area_data::IUpgradeableComponentsData> data) {
        for (const auto& [componentId, component] : area.UpgradeableComponents()) {
            int level = component->Provider()->Level().Value();
            // Each component's callback carries its own id and last level, and shares the price
            // data so that it stays alive as long as the subscription needs it.
            watch_.push_back(component->Provider()->Level().Subscribe(
                [this, data, id = componentId, level](int now) mutable {
                    // A level may rise by more than one in a single change, and every level passed
                    // is priced: going from 1 to 3 adds the costs of 2 and 3. An unchanged or
                    // lower level adds nothing.
                    for (int bought = level + 1; bought <= now; ++bought) {
                        prices += data->GetUpgradeCost(id, bought);
                        if (firstUpgradeFrame < 0) {
                            firstUpgradeFrame = play_.game.engine->Frames()->FrameCount();
                        }
                    }
                    level = now;
                }));
        }
    }

    // A reference, so the game has to outlive the ledger.
    TutorialGame& play_;
    double last_ = 0.0;
    std::vector<platform::rx::DisposablePtr> watch_;
};

// Plays the tutorial from its set-up to its end and checks the game it hands back: the record
// reads Completed at the last step, one chef and one waiter, the cash is the start cash plus the
// guests' payments less the design prices of what was bought, no blocker, the clock and the
// guests' spawner run.
void FinishAndCheck(TutorialGame& play, std::int64_t* firstUpgradeFrame = nullptr) {
    // Waits up to five seconds for the set-up and stops at the first running frame, so the cash
    // check and the ledger come before the player has bought anything.
    for (int frame = 0; frame < 300 && play.record->State().Value() != TutorialState::Running; ++frame) {
        play.game.RunFrames(1);
    }
    // A fatal assertion leaves this function but not the test that called it; the caller goes on
    // with its next line.
    ASSERT_EQ(play.record->State().Value(), TutorialState::Running) << "the set-up is done";
    const auto restaurant = play.scene->Resolve<world::restaurant::IRestaurantData>();
    auto cash = play.scene->Resolve<economy::cash::ICashProvider>();
    ASSERT_DOUBLE_EQ(cash->Amount().Value(), restaurant->StartCashAmount());
    Ledger ledger(play);
    // Errors logged during loading and set-up are not counted; those logged during the
    // play-through each become a failure.
    const auto errorsBefore = play.game.log->errors.size();
    const bool finished = PlayThrough(play, 900);
    for (std::size_t i = errorsBefore; i < play.game.log->errors.size(); ++i) {
        ADD_FAILURE() << play.game.log->errors[i];
    }
    ASSERT_TRUE(finished) << "stuck at step " << play.record->CurrentStepIndex().Value();
    EXPECT_EQ(play.record->State().Value(), TutorialState::Completed);
    EXPECT_EQ(play.record->CurrentStepIndex().Value(), 47);

    using economy::staff::StaffType;
    const auto& staff =
        play.scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType();
    EXPECT_EQ(staff.at(StaffType::Chef)->Provider()->HiredStaff().Value(), 1);
    EXPECT_EQ(staff.at(StaffType::Waiter)->Provider()->HiredStaff().Value(), 1);
    // The tutorial gives the price of each of the two hires before the player makes it.
    auto staffData = play.scene->Resolve<economy::staff::IAreaStaffData>();
    // The ledger's gains hold the two hiring gifts as well as the guests' money. With gains of 500
    // and hires of 100 and 150, the guests paid 250.
    const double payments =
        ledger.gains - staffData->HiringCost(StaffType::Chef) - staffData->HiringCost(StaffType::Waiter);
    EXPECT_GT(payments, 0.0) << "the scripted guests paid";
    EXPECT_GT(ledger.prices, 0.0);
    // The hires do not appear in this sum because each gift and the hire it pays for cancel out.
    // The ledger's prices hold component levels and the restroom, not staff.
    EXPECT_NEAR(cash->Amount().Value(), restaurant->StartCashAmount() + payments - ledger.prices, 1e-6);
    // Written only when no fatal assertion has ended the function earlier, so the caller's
    // starting value shows that the check did not get this far.
    if (firstUpgradeFrame != nullptr) {
        *firstUpgradeFrame = ledger.firstUpgradeFrame;
    }

    EXPECT_FALSE(
        play.scene->Resolve<presentation::tutorials::arrow::ITutorialArrowProvider>()->IsInputBlocked());
    EXPECT_FALSE(
        play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>()->IsVisible().Value());
    auto clock = play.scene->Resolve<economy::game_time::IGameTimeProvider>();
    const auto before = clock->GameTime().Value();
    int spawned = 0;
    auto spawns = play.scene->Resolve<actors::customers::spawning::ICustomerSpawnStrategy>()
                      ->OnSpawnEntityCount()
                      .Subscribe([&spawned](int count) { spawned += count; });
    // Gives the spawner up to two minutes and stops at the first guests. At least one second
    // passes in any case, which the clock comparison below needs.
    for (int second = 0; second < 120 && spawned == 0; ++second) {
        play.game.RunFrames(60);
    }
    spawns->Dispose();
    EXPECT_NE(clock->GameTime().Value(), before);
    EXPECT_GT(spawned, 0) << "guests come again";
}

// The full run without a break. On top of the common checks it records every completed step, so a
// step that is skipped, repeated or out of order fails even when the ending looks right.
TEST(TutorialGameTest, APlayerWhoDoesWhatItAsksIsLedThroughTheWholeTutorialIntoTheGame) {
    foundation::savegame::testing::TempDirectory directory;
    TutorialGame play(Playing(directory.Path()));
    ASSERT_TRUE(play.loaded);
    std::vector<int> done;
    auto subscription =
        play.model->OnStepCompleted().Subscribe([&done](int index) { done.push_back(index); });
    std::int64_t firstUpgradeFrame = -1;
    FinishAndCheck(play, &firstUpgradeFrame);
    subscription->Dispose();
    ASSERT_EQ(done.size(), 48u);
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(done[static_cast<std::size_t>(i)], i);
    }
    ASSERT_GT(firstUpgradeFrame, 0) << "the player bought an upgrade";
    // Turns frames into seconds at 60 a second, so 7200 frames read as 120 s.
    const double seconds = static_cast<double>(firstUpgradeFrame) / 60.0;
    std::cout << "first upgrade bought after " << seconds << " s (" << firstUpgradeFrame << " frames)\n";
    // Puts the figures in GoogleTest's report, so they can be compared between runs; no limit is
    // set on them here.
    RecordProperty("FirstUpgradeFrames", std::to_string(firstUpgradeFrame));
    RecordProperty("FirstUpgradeSeconds", std::to_string(seconds));
    play.game.Quit();
}

// Quitting mid-tutorial and coming back starts the script over on a fresh restaurant, and the
// player still finishes it: at the chef's hire and at the generator's upgrade.
struct QuitPoint {
    // Becomes the last part of the test's name, so it must be unique and use only characters
    // GoogleTest accepts there.
    const char* name;
    int step;  // the step the player quits at
};

class TutorialRestartTest : public ::testing::TestWithParam<QuitPoint> {};

// The first game sits in a block of its own, so it is gone before the second one opens the same
// directory.
TEST_P(TutorialRestartTest, APlayerWhoQuitsAndComesBackFinishesTheTutorialAgain) {
    const int quitAt = GetParam().step;
    foundation::savegame::testing::TempDirectory directory;
    auto options = Playing(directory.Path());
    {
        TutorialGame first(options);
        ASSERT_TRUE(first.loaded);
        ASSERT_TRUE(PlayThrough(first, 900, quitAt));
        // The player taps once per half second, so the run could in principle pass the wanted step
        // between two looks; this makes sure it stopped exactly there.
        ASSERT_EQ(first.record->CurrentStepIndex().Value(), quitAt);
        first.game.Quit();
        // The second game starts at the wall-clock time where the first one ended, so no time
        // passes between the two.
        options.wallClock = first.game.WallNow();
    }
    TutorialGame again(options);
    ASSERT_TRUE(again.loaded);
    // Checked before any frame is played: the stored step does not carry over, and the tutorial
    // starts at 0 again.
    EXPECT_EQ(again.record->CurrentStepIndex().Value(), 0);
    FinishAndCheck(again);
    again.game.Quit();
}

// 13 is the chef's hire, before anything is bought, and 41 is the area upgrade, after both hires,
// the table and the restroom. The two cover an early and a late quit.
INSTANTIATE_TEST_SUITE_P(TutorialGameTest, TutorialRestartTest,
                         ::testing::Values(QuitPoint{"AtTheChefsHire", 13},
                                           QuitPoint{"AtTheGeneratorUpgrade", 41}),
                         [](const ::testing::TestParamInfo<QuitPoint>& info) {
                             return std::string(info.param.name);
                         });

// Quits once the restaurant has been changed in several ways and checks each is undone: the cash,
// the restroom and both hires. The tutorial must then be playable to its end.
TEST(TutorialGameTest, APlayerWhoQuitAfterBuyingTheRestroomStartsAgainFromAFreshRestaurant) {
    foundation::savegame::testing::TempDirectory directory;
    auto options = Playing(directory.Path());
    {
        TutorialGame first(options);
        ASSERT_TRUE(first.loaded);
        // Step 38 is the dialog after the restroom's unlock at 34, so by then the chef, hired at
        // 13, and the waiter, hired at 24, are there too.
        ASSERT_TRUE(PlayThrough(first, 900, 38));
        ASSERT_EQ(first.record->CurrentStepIndex().Value(), 38);
        ASSERT_TRUE(first.scene->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value());
        first.game.Quit();
        options.wallClock = first.game.WallNow();
    }
    TutorialGame again(options);
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(again.record->State().Value(), TutorialState::None);
    EXPECT_EQ(again.record->CurrentStepIndex().Value(), 0);
    // Two seconds, enough for the 1.5 s set-up. The checks of cash, restroom and staff below have
    // to follow it, because they look at what the set-up leaves.
    again.game.RunFrames(120);
    ASSERT_EQ(again.record->State().Value(), TutorialState::Running) << "the set-up is done";
    EXPECT_DOUBLE_EQ(again.scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(),
                     again.scene->Resolve<world::restaurant::IRestaurantData>()->StartCashAmount());
    EXPECT_FALSE(again.scene->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value());
    const auto& staff =
        again.scene->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType();
    for (const auto type : {economy::staff::StaffType::Waiter, economy::staff::StaffType::Chef}) {
        EXPECT_EQ(staff.at(type)->Provider()->HiredStaff().Value(), 0) << static_cast<int>(type);
    }
    EXPECT_TRUE(PlayThrough(again, 900)) << "stuck at step " << again.record->CurrentStepIndex().Value();
    EXPECT_TRUE(again.scene->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value())
        << "bought again at step 34";
    again.game.Quit();
}

// Records, at each value the offline timer publishes, whether the tutorial's set-up has run. It
// is bound after the tutorials and before the offline timer, whose start hook comes last.
class OfflineTimeProbe final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies = platform::di::Deps<shell::services::time::IOfflineTimeProvider,
                                            actors::special::spawning::TutorialCustomerSpawner>;
    OfflineTimeProbe(std::shared_ptr<shell::services::time::IOfflineTimeProvider> offline,
                     std::shared_ptr<actors::special::spawning::TutorialCustomerSpawner> guests)
        : offline_(std::move(offline)), guests_(std::move(guests)) {}
    // The callback captures this, so it is ended before the probe goes away.
    ~OfflineTimeProbe() override { subscription_->Dispose(); }

    void Initialize() override {
        subscription_ = offline_->OfflineSeconds().Subscribe([this](std::int64_t seconds) {
            // The tutorial's guests exist once its set-up has spawned them, so a non-null actor
            // stands for "the set-up has run" at the moment the value arrives.
            seen.push_back({seconds, guests_->GetActorStateModel() != nullptr});
        });
    }

    struct Seen {
        std::int64_t seconds;
        bool tutorialSetUp;
    };
    // Static because the container builds the probe and the test has no pointer to it. It outlives
    // a game, so the test clears it before starting the one it measures.
    static inline std::vector<Seen> seen;

private:
    std::shared_ptr<shell::services::time::IOfflineTimeProvider> offline_;
    std::shared_ptr<actors::special::spawning::TutorialCustomerSpawner> guests_;
    platform::rx::DisposablePtr subscription_;
};

class OfflineTimeProbeInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        // Nothing asks the container for the probe, so it has to be created without waiting for a
        // first use.
        context.BindInterfacesTo<OfflineTimeProbe>().AsSingle().NonLazy();
    }
};

// A long absence normally matters to the idle cash, so the saved game is made to look five hours
// old. The test then checks both the order of the start hooks and what the player sees: no pop-up
// and no cash beyond the start amount.
TEST(TutorialGameTest, APlayerWhoQuitMidTutorialGetsNoIdleCashPopUpOnReturn) {
    foundation::savegame::testing::TempDirectory directory;
    auto options = Playing(directory.Path());
    {
        TutorialGame first(options);
        ASSERT_TRUE(first.loaded);
        first.game.RunFrames(120);
        ASSERT_EQ(first.record->State().Value(), TutorialState::Running);
        first.game.Quit();
        options.wallClock = first.game.WallNow();
    }
    // Five hours away.
    const auto file = directory.Path() / "savegame.json";
    nlohmann::json savegame;
    // The stream is a temporary and closes at the end of the statement, so the file is free to be
    // rewritten below.
    std::ifstream(file) >> savegame;
    auto& stamp = savegame["Data"]["ApplicationTimeSavegame"]["LastSavedTimeStamp"]["Serialized"];
    // The stamp counts ten million units to the second, so five hours are 18000 × 10'000'000 =
    // 180'000'000'000 units. Since stamp is a reference into the document, this changes the JSON
    // that is written back. The wall clock stays where the first game ended, and the difference
    // becomes the time away.
    stamp = stamp.get<std::int64_t>() - 5LL * 3600 * 10'000'000;
    // Written and closed within this statement, before the second game loads the file.
    std::ofstream(file) << savegame.dump();

    OfflineTimeProbe::seen.clear();
    // Adds the probe's installer to the second game alone; the first one ran without it.
    options.extraGameDataAssets = [] {
        return std::vector<std::shared_ptr<platform::di::IInstaller>>{
            std::make_shared<OfflineTimeProbeInstaller>()};
    };
    TutorialGame again(options);
    ASSERT_TRUE(again.loaded);
    // More than one value is expected, and the last is the one that counts: it must be the full
    // five hours, published after the tutorial's set-up had run.
    ASSERT_GE(OfflineTimeProbe::seen.size(), 2u);
    EXPECT_EQ(OfflineTimeProbe::seen.back().seconds, 5 * 3600);
    EXPECT_TRUE(OfflineTimeProbe::seen.back().tutorialSetUp) << "the tutorial's start hook runs first";

    auto view = std::dynamic_pointer_cast<presentation::idle_cash::views::IdleCashPopupView>(
        again.scene->Resolve<presentation::idle_cash::IIdleCashPopupView>());
    ASSERT_NE(view, nullptr);
    // Half a second for a pop-up to appear, yet short of the set-up's 1.5 s, so the step is still
    // 0 in the last check.
    again.game.RunFrames(30);
    EXPECT_FALSE(view->Visible()) << "no pop-up under the tutorial's blocker";
    EXPECT_DOUBLE_EQ(again.scene->Resolve<economy::cash::ICashProvider>()->Amount().Value(),
                     again.scene->Resolve<world::restaurant::IRestaurantData>()->StartCashAmount())
        << "the set-up's start cash, nothing earned while away";
    EXPECT_EQ(again.record->CurrentStepIndex().Value(), 0) << "the run begins again at its set-up";
    again.game.Quit();
}

}  // namespace
}  // namespace corvalla::app
