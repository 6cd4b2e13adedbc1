/*
 * Boots a whole game through GameHarness and drives the start tutorial's steps in the Game scene,
 * checking when each one reports that it is done. The fixture starts the game in its constructor
 * and keeps the Game scene's context, from which the tests resolve step factories, models and
 * panels. Steps are created by Make, or created, subscribed and started by Run, which hands back a
 * live completion counter. Time passes only where a test runs frames, so checks without frames in
 * between show what happened inside the call itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/special/spawning/TutorialCustomerSpawner.h"
#include "app/GameHarness.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/di/Context.h"
#include "platform/ui/PointerHandlers.h"
#include "presentation/area_management/IAreaManagementPanelView.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/management/IManagementPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/tutorials/arrow/ITutorialArrowModifier.h"
#include "presentation/tutorials/steps/ActionTutorialSteps.h"
#include "shell/services/scenes/SceneIndex.h"
#include "world/area_management/IAreaManagementPanelModifier.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::app {
namespace {

using namespace presentation::tutorials::steps;
using economy::staff::StaffType;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

// Scenes that RunUntilLoaded is asked to wait for; the harness takes plain ints, hence the casts.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Accepts each arrow and input-blocking call and does nothing, so steps that ask for an arrow can
// run while the tests work the controls directly.
class NullArrow final : public presentation::tutorials::arrow::ITutorialArrowModifier {
public:
    void ShowAt(platform::core::Vector3, presentation::tutorials::arrow::ArrowSpace,
                presentation::tutorials::arrow::ArrowSize) override {}
    void ShowAt(std::shared_ptr<platform::ui::UiElement>,
                presentation::tutorials::arrow::ArrowSize) override {}
    void HideArrows() override {}
    void BlockInput() override {}
    void AllowInput() override {}
};

// Binds a silent arrow where the game has none of its own yet.
class ArrowStandInInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override {
        // An existing binding is left in place, so the game's own arrow is used whenever it was
        // bound before this installer runs.
        if (!context.HasBinding<presentation::tutorials::arrow::ITutorialArrowModifier>()) {
            context.Bind<presentation::tutorials::arrow::ITutorialArrowModifier>().FromInstance(
                std::make_shared<NullArrow>());
        }
    }
};

// One running game per test. Member order matters here: members are destroyed in reverse, so
// subscriptions go first, then the steps, the scene context, the game and finally the directory it
// saves into.
class TutorialStepsGameTest : public ::testing::Test {
protected:
    // The options must be complete before the harness is built from them. A constructor cannot use
    // ASSERT macros, so the outcome of loading is kept in loaded_ for the tests to assert.
    TutorialStepsGameTest() {
        options_.directory = directory_.Path();
        options_.extraGameDataAssets = [] {
            return std::vector<std::shared_ptr<platform::di::IInstaller>>{
                std::make_shared<ArrowStandInInstaller>()};
        };
        game_ = std::make_unique<GameHarness>(options_);
        game_->Start();
        loaded_ = game_->RunUntilLoaded(kPlaying);
        // On a failed load scene_ stays null, which is why each test asserts loaded_ before it
        // calls Make or Run.
        if (loaded_) {
            scene_ = game_->SceneContext(SceneIndex::Game);
        }
    }
    // Quits in the destructor's body, while the scene context, steps and subscriptions still
    // exist; the members are released only afterwards.
    ~TutorialStepsGameTest() override { game_->Quit(); }

    // Resolves the step's nested Factory from the scene and passes the arguments on. The step
    // comes back unstarted, so a caller can subscribe first.
    template <class TStep, class... Args>
    std::shared_ptr<TStep> Make(Args... args) {
        return scene_->Resolve<typename TStep::Factory>()->Create(args...);
    }

    // Makes the step, starts it and tells how often it has reported so far.
    template <class TStep, class... Args>
    std::shared_ptr<int> Run(Args... args) {
        auto step = Make<TStep>(args...);
        // Shared between the callback and the test, so the count stays valid after this function
        // returns and keeps rising as frames run.
        auto completions = std::make_shared<int>(0);
        // Subscribing comes before Start, so a step that completes inside Start is counted too.
        subscriptions_.push_back(step->OnCompleted().Subscribe(
            [completions](presentation::tutorials::ITutorialStep*) { ++*completions; }));
        step->Start();
        // The fixture holds on to the step because the local pointer ends here while the test
        // still waits for its completion.
        steps_.push_back(step);
        return completions;
    }

    // A tap on the control where the tutorial's arrow hangs.
    static void Tap(const std::shared_ptr<platform::ui::UiElement>& anchor) {
        // The anchor must not be null, since the failure message reads its name. A failed
        // assertion leaves only Tap; the calling test carries on.
        auto* control = dynamic_cast<platform::ui::IPointerClickHandler*>(anchor.get());
        ASSERT_NE(control, nullptr) << anchor->Name() << " takes no taps";
        // Calls the handler directly with default event data, so neither a pointer position nor a
        // hit test plays a part.
        control->OnPointerClick({});
    }

    foundation::savegame::testing::TempDirectory directory_;
    HarnessOptions options_;
    std::unique_ptr<GameHarness> game_;
    bool loaded_ = false;
    std::shared_ptr<platform::di::Context> scene_;
    std::vector<std::shared_ptr<presentation::tutorials::ITutorialStep>> steps_;
    std::vector<platform::rx::DisposablePtr> subscriptions_;
};

// Creates the steps without starting them, to show that the scene can resolve each factory and
// build its step with these arguments.
TEST_F(TutorialStepsGameTest, TheGameSceneMakesEveryCameraPointerAndGameActionStep) {
    ASSERT_TRUE(loaded_);
    const std::vector<std::shared_ptr<presentation::tutorials::ITutorialStep>> steps{
        Make<InitStartGameTutorialStep>(0),
        Make<FocusAreaTutorialStep>(1, world::AreaType::Lobby),
        Make<FollowActorStartGameTutorialStep>(3),
        Make<UnfollowActorStartGameTutorialStep>(10),
        Make<OpenAreaManagerTutorialStep>(11, world::AreaType::Kitchen),
        Make<OpenStaffTabStartGameTutorialStep>(12),
        Make<HireChefStartGameTutorialStep>(13),
        Make<CloseAreaManagerTutorialStep>(14),
        Make<FocusTableStartGameTutorialStep>(17),
        Make<FocusUpgradeItemTutorialStep>(18, 2),
        Make<UpgradeTableStartGameTutorialStep>(19),
        Make<HireWaiterStartGameTutorialStep>(24),
        Make<OpenManagerTutorialStep>(33, world::AreaType::Office),
        Make<UnlockBathroomStartGameTutorialStep>(34),
        Make<CloseManagerTutorialStep>(35),
        Make<UpgradeAreaTutorialStep>(41, world::AreaType::Power),
        Make<ZoomOutStartGameTutorialStep>(44),
        Make<FinishStartGameTutorialStep>(47),
    };
    // The tenth step was made with 18 and 2, so this also shows that the index comes from the
    // first argument and not the second.
    EXPECT_EQ(steps[9]->StepIndex(), 18);
    EXPECT_EQ(steps.back()->StepIndex(), 47);
}

// Dirties the cash, the staff and the bathroom first, then expects the first step to put them all
// back.
TEST_F(TutorialStepsGameTest, TheSetUpUndoesAnEarlierRunAndTheFinishHandsTheGameBack) {
    ASSERT_TRUE(loaded_);
    auto cash = scene_->Resolve<economy::cash::ICashModifier>();
    cash->Add(12345.0);
    const auto& staff =
        scene_->Resolve<economy::staff::IAreaStaffCollectionProvider>()->AreaStaffBundlesByStaffType();
    // Both hires must succeed, or the zero counts checked after the reset would prove nothing.
    ASSERT_TRUE(staff.at(StaffType::Waiter)->Modifier()->TryHire());
    ASSERT_TRUE(staff.at(StaffType::Chef)->Modifier()->TryHire());
    auto rooms = scene_->Resolve<world::rooms::IRoomCollectionProvider>();
    rooms->GetRoomModel(world::AreaType::Bathroom)->Unlock();
    // Confirms that unlocking the room model reaches the bathroom provider, which is read again
    // after the reset.
    ASSERT_TRUE(scene_->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value());

    auto init = Make<InitStartGameTutorialStep>(0);
    int completions = 0;
    auto subscription =
        init->OnCompleted().Subscribe([&](presentation::tutorials::ITutorialStep*) { ++completions; });
    init->Start();
    EXPECT_EQ(scene_->Resolve<economy::cash::ICashProvider>()->Amount().Value(),
              scene_->Resolve<world::restaurant::IRestaurantData>()->StartCashAmount());
    EXPECT_EQ(staff.at(StaffType::Waiter)->Provider()->HiredStaff().Value(), 0);
    EXPECT_EQ(staff.at(StaffType::Chef)->Provider()->HiredStaff().Value(), 0);
    EXPECT_FALSE(scene_->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value());
    EXPECT_NE(scene_->Resolve<actors::special::spawning::TutorialCustomerSpawner>()->GetActorStateModel(),
              nullptr);
    auto camera = scene_->Resolve<presentation::camera::IGameCameraProvider>();
    EXPECT_FALSE(camera->IsUserInputEnabled().Value());
    // The resets above are finished when Start returns, but the completion is not: it arrives
    // during the frames run next.
    EXPECT_EQ(completions, 0);
    game_->RunFrames(120);  // two seconds
    EXPECT_EQ(completions, 1);

    auto finish = Make<FinishStartGameTutorialStep>(47);
    finish->Start();
    // No frame runs after Start, so input has to be back on as soon as the finishing step starts.
    EXPECT_TRUE(camera->IsUserInputEnabled().Value());
    // The callback refers to a local counter, and the game lives on until the fixture is
    // destroyed, so the subscription must end here.
    subscription->Dispose();
}

TEST_F(TutorialStepsGameTest, TheCameraFollowsTheGuestsAndTheZoomOutWaitsForItsOwnMove) {
    ASSERT_TRUE(loaded_);
    auto camera = scene_->Resolve<presentation::camera::IGameCameraProvider>();
    auto init = Run<InitStartGameTutorialStep>(0);
    game_->RunFrames(120);
    // The set-up has to be over before the follow step starts.
    ASSERT_EQ(*init, 1);

    auto follow = Run<FollowActorStartGameTutorialStep>(3);
    EXPECT_TRUE(camera->IsMoving().Value());
    // Runs frame by frame and stops at the first completion; 600 frames, ten seconds, is the limit
    // that keeps a stuck step from hanging the test.
    for (int frame = 0; frame < 600 && *follow == 0; ++frame) {
        game_->RunFrames(1);
    }
    ASSERT_EQ(*follow, 1);
    EXPECT_TRUE(camera->IsMoving().Value()) << "following the guests counts as moving";

    // The zoom-out ends the following first, which alone would drop the moving flag.
    auto zoomOut = Run<ZoomOutStartGameTutorialStep>(44);
    // A step that took the end of the following for the end of its own move would already have
    // reported here or one frame later.
    EXPECT_EQ(*zoomOut, 0);
    game_->RunFrames(1);
    EXPECT_EQ(*zoomOut, 0) << "the move has only begun";
    for (int frame = 0; frame < 600 && *zoomOut == 0; ++frame) {
        game_->RunFrames(1);
    }
    EXPECT_EQ(*zoomOut, 1);
    // The moving flag is down by the time the step has reported.
    EXPECT_FALSE(camera->IsMoving().Value());
}

// Each step is started just before the action it waits for, with a zero count checked first in
// most cases, so the completion can be tied to that action.
TEST_F(TutorialStepsGameTest, ThePointerStepsFollowTheDrawnPanelsControls) {
    ASSERT_TRUE(loaded_);
    auto panels = scene_->Resolve<presentation::panels::IOpenPanelService>();
    // Gives the game money for the restroom purchase below.
    scene_->Resolve<economy::cash::ICashModifier>()->Add(100000.0);

    // The build panel: opened, the restroom bought from its item, closed by its close button.
    auto openBuild = Run<OpenManagerTutorialStep>(33, world::AreaType::Office);
    EXPECT_EQ(*openBuild, 0);
    panels->OpenPanel<presentation::management::IManagementPanelView>();
    EXPECT_EQ(*openBuild, 1);
    // Locks the bathroom explicitly, so there is something to buy whatever state the new game
    // began in.
    scene_->Resolve<world::rooms::IRoomCollectionProvider>()
        ->GetRoomModel(world::AreaType::Bathroom)
        ->SetIsUnlocked(false);
    auto buyRestroom = Run<UnlockBathroomStartGameTutorialStep>(34);
    EXPECT_EQ(*buyRestroom, 0);
    auto build = scene_->Resolve<presentation::management::IManagementPanelView>();
    Tap(build->GetCategoryView(presentation::management::ManagementCategoryType::Build)
            ->BuildItemViews()
            .at(world::AreaType::Bathroom)
            ->PurchaseButtonTutorialAnchor());
    // The purchase, the unlocking and the step's report all happen within the tap, as no frame has
    // run since.
    EXPECT_TRUE(scene_->Resolve<world::bathroom::IBathroomProvider>()->IsUnlocked().Value());
    EXPECT_EQ(*buyRestroom, 1);
    auto closeBuild = Run<CloseManagerTutorialStep>(35);
    EXPECT_EQ(*closeBuild, 0);
    Tap(build->CloseButtonTutorialAnchor());
    EXPECT_FALSE(build->Visible());
    EXPECT_EQ(*closeBuild, 1);

    // The area management panel: opened, its staff tab chosen, closed by its close button.
    auto openArea = Run<OpenAreaManagerTutorialStep>(11, world::AreaType::Kitchen);
    auto kitchen = scene_->Resolve<world::area_management::IAreaManagementPanelModifier>();
    // The test opens the panel itself instead of going through the room, so it has to choose the
    // area first; Kitchen matches the area given to the step.
    kitchen->SetArea(world::AreaType::Kitchen);
    kitchen->SetHasStaff(true);
    panels->OpenPanel<presentation::area_management::IAreaManagementPanelView>();
    EXPECT_EQ(*openArea, 1);
    auto area = scene_->Resolve<presentation::area_management::IAreaManagementPanelView>();
    auto staffTab = Run<OpenStaffTabStartGameTutorialStep>(12);
    EXPECT_EQ(*staffTab, 0);
    Tap(area->StaffTabTutorialParent());
    EXPECT_EQ(*staffTab, 1);
    auto closeArea = Run<CloseAreaManagerTutorialStep>(14);
    EXPECT_EQ(*closeArea, 0);
    Tap(area->CloseButtonTutorialParent());
    EXPECT_FALSE(area->Visible());
    EXPECT_EQ(*closeArea, 1);
}

}  // namespace
}  // namespace corvalla::app
