#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
#include "presentation/idle_cash/views/IdleCashPopupView.h"
#include "presentation/tutorials/ITutorialCollectionProvider.h"
#include "presentation/tutorials/StartGameTutorialModel.h"
#include "presentation/tutorials/arrow/ITutorialArrowProvider.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"
#include "presentation/tutorials/persistence/ITutorialCollectionPersistence.h"
#include "shell/services/scenes/SceneIndex.h"
#include "shell/services/time/IOfflineTimeProvider.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/restaurant/IRestaurantData.h"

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

std::string KindOf(const presentation::tutorials::ITutorialStep& step) {
    std::string name = platform::di::Demangle(typeid(step).name());
    return name.substr(name.rfind("::") + 2);
}

// The start-game tutorial of a game the test plays, and its stored record.
class TutorialGame {
public:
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
        record = game.SceneContext(SceneIndex::Savegame)
                     ->Resolve<presentation::tutorials::persistence::ITutorialCollectionPersistence>()
                     ->Item(TutorialType::StartGameTutorial);
        guests = scene->Resolve<actors::special::spawning::TutorialCustomerSpawner>();
    }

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
    return options;
}

TEST(TutorialGameTest, ANewGameBuildsTheScriptAndRunsItFromItsSetUp) {
    foundation::savegame::testing::TempDirectory directory;
    TutorialGame play(Playing(directory.Path()));
    ASSERT_TRUE(play.loaded);
    ASSERT_NE(play.model, nullptr);

    const auto& script = play.model->Script();
    ASSERT_EQ(script.size(), 48u);
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < script.size(); ++i) {
        EXPECT_EQ(script[i]->StepIndex(), static_cast<int>(i));
        kinds.push_back(KindOf(*script[i]));
    }
    const std::string dialog = "DialogTutorialStep";
    const std::string close = "CloseAreaManagerTutorialStep";
    const std::string focus = "FocusAreaTutorialStep";
    const std::string fire = "FireTutorialEventStep";
    const std::string await = "AwaitEventTutorialStep";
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
    const auto* cash = dynamic_cast<presentation::tutorials::steps::GiveCashTutorialStep*>(script[9].get());
    ASSERT_NE(cash, nullptr);
    EXPECT_DOUBLE_EQ(cash->Amount(), play.scene->Resolve<economy::staff::IAreaStaffData>()->HiringCost(
                                         economy::staff::StaffType::Chef));

    // The set-up has spawned the guests; it is done 1.5 s later, and the tutorial runs.
    EXPECT_NE(play.guests->GetActorStateModel(), nullptr);
    play.game.RunFrames(120);
    EXPECT_EQ(play.record->State().Value(), TutorialState::Running);
    EXPECT_GE(play.record->CurrentStepIndex().Value(), 1);

    // Once the camera is on the lobby, the first dialog shows and the player continues past it.
    auto dialogs = play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>();
    for (int frame = 0; frame < 600 && play.record->CurrentStepIndex().Value() < 2; ++frame) {
        play.game.RunFrames(1);
    }
    ASSERT_EQ(play.record->CurrentStepIndex().Value(), 2);
    play.game.RunFrames(60);
    EXPECT_TRUE(dialogs->IsVisible().Value());
    EXPECT_EQ(dialogs->CurrentDialogTextId().Value(), 0);
    for (int text = 0; text < 2; ++text) {
        dialogs->Continue();
        play.game.RunFrames(60);
    }
    EXPECT_GE(play.record->CurrentStepIndex().Value(), 3) << "past the dialog of texts 0 and 1";
    play.game.Quit();
}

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

// A player who does what the tutorial asks: continues each dialog and taps what the arrow points
// at, half a second after it shows. Returns false when the tutorial is not done after maxSeconds.
// With stopAt, it stops once the tutorial has reached that step.
bool PlayThrough(TutorialGame& play, double maxSeconds, int stopAt = 48) {
    auto dialogs = play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>();
    auto arrow = play.scene->Resolve<presentation::tutorials::arrow::ITutorialArrowProvider>();
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < frames && !play.model->IsCompleted(); frame += 30) {
        if (play.record->CurrentStepIndex().Value() >= stopAt) {
            return true;
        }
        play.game.RunFrames(30);
        if (dialogs->IsVisible().Value()) {
            dialogs->Continue();
        } else if (arrow->IsVisible().Value()) {
            if (arrow->Space() == presentation::tutorials::arrow::ArrowSpace::Canvas && arrow->Parent()) {
                play.game.Click(*arrow->Parent());
            } else {
                // The world button nearest to the arrow.
                const auto at = arrow->Position();
                const platform::ui::UiElement* nearest = nullptr;
                float best = 1e9f;
                for (const auto& canvas : play.game.ui->Canvases()) {
                    if (!canvas->ActiveSelf() || canvas->Children().empty() ||
                        (canvas->Name() != "AreaPanelButton" && canvas->Name() != "OfficeBuildButton")) {
                        continue;
                    }
                    const float distance =
                        std::hypot(canvas->WorldPosition().x - at.x, canvas->WorldPosition().y - at.y);
                    if (distance < best) {
                        best = distance;
                        nearest = canvas->Children().front().get();
                    }
                }
                if (nearest != nullptr) {
                    play.game.Click(*nearest);
                }
            }
        }
    }
    return play.model->IsCompleted();
}

TEST(TutorialGameTest, APlayerWhoDoesWhatItAsksIsLedThroughTheWholeTutorialIntoTheGame) {
    foundation::savegame::testing::TempDirectory directory;
    TutorialGame play(Playing(directory.Path()));
    ASSERT_TRUE(play.loaded);
    std::vector<int> done;
    auto subscription =
        play.model->OnStepCompleted().Subscribe([&done](int index) { done.push_back(index); });
    const auto errorsBefore = play.game.log->errors.size();
    const bool finished = PlayThrough(play, 900);
    subscription->Dispose();
    for (std::size_t i = errorsBefore; i < play.game.log->errors.size(); ++i) {
        ADD_FAILURE() << play.game.log->errors[i];
    }
    ASSERT_TRUE(finished) << "stuck at step " << play.record->CurrentStepIndex().Value();
    EXPECT_EQ(play.record->State().Value(), TutorialState::Completed);
    EXPECT_EQ(play.record->CurrentStepIndex().Value(), 47);
    ASSERT_EQ(done.size(), 48u);
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(done[static_cast<std::size_t>(i)], i);
    }
    // The normal game is handed back: no blocker, no dialog, the clock runs.
    EXPECT_FALSE(
        play.scene->Resolve<presentation::tutorials::arrow::ITutorialArrowProvider>()->IsInputBlocked());
    EXPECT_FALSE(
        play.scene->Resolve<presentation::tutorials::dialog::ITutorialDialogProvider>()->IsVisible().Value());
    auto clock = play.scene->Resolve<economy::game_time::IGameTimeProvider>();
    const auto before = clock->GameTime().Value();
    play.game.RunFrames(300);
    EXPECT_NE(clock->GameTime().Value(), before);
    play.game.Quit();
}

TEST(TutorialGameTest, APlayerWhoQuitAfterBuyingTheRestroomStartsAgainFromAFreshRestaurant) {
    foundation::savegame::testing::TempDirectory directory;
    auto options = Playing(directory.Path());
    {
        TutorialGame first(options);
        ASSERT_TRUE(first.loaded);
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
    ~OfflineTimeProbe() override { subscription_->Dispose(); }

    void Initialize() override {
        subscription_ = offline_->OfflineSeconds().Subscribe([this](std::int64_t seconds) {
            seen.push_back({seconds, guests_->GetActorStateModel() != nullptr});
        });
    }

    struct Seen {
        std::int64_t seconds;
        bool tutorialSetUp;
    };
    static inline std::vector<Seen> seen;

private:
    std::shared_ptr<shell::services::time::IOfflineTimeProvider> offline_;
    std::shared_ptr<actors::special::spawning::TutorialCustomerSpawner> guests_;
    platform::rx::DisposablePtr subscription_;
};

class OfflineTimeProbeInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        context.BindInterfacesTo<OfflineTimeProbe>().AsSingle().NonLazy();
    }
};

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
    std::ifstream(file) >> savegame;
    auto& stamp = savegame["Data"]["ApplicationTimeSavegame"]["LastSavedTimeStamp"]["Serialized"];
    stamp = stamp.get<std::int64_t>() - 5LL * 3600 * 10'000'000;
    std::ofstream(file) << savegame.dump();

    OfflineTimeProbe::seen.clear();
    options.extraGameDataAssets = [] {
        return std::vector<std::shared_ptr<platform::di::IInstaller>>{
            std::make_shared<OfflineTimeProbeInstaller>()};
    };
    TutorialGame again(options);
    ASSERT_TRUE(again.loaded);
    ASSERT_GE(OfflineTimeProbe::seen.size(), 2u);
    EXPECT_EQ(OfflineTimeProbe::seen.back().seconds, 5 * 3600);
    EXPECT_TRUE(OfflineTimeProbe::seen.back().tutorialSetUp) << "the tutorial's start hook runs first";

    auto view = std::dynamic_pointer_cast<presentation::idle_cash::views::IdleCashPopupView>(
        again.scene->Resolve<presentation::idle_cash::IIdleCashPopupView>());
    ASSERT_NE(view, nullptr);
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
