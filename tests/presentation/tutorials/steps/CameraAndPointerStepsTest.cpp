/*
 * Exercises the tutorial steps that move the camera or aim the arrow and then wait for the player,
 * each driven through the StepRig fakes. A test binds the step's factory, makes the step, calls
 * Start, and checks what the camera and arrow fakes recorded. It then plays the awaited event by
 * hand, such as the end of a camera move, a panel opening, a click or a panel being hidden, and
 * reads the completion count before and after. Wrong events are mixed in before the right one, and
 * events are repeated, so a step that reacts to too much or reports twice fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/special/spawning/ITutorialCustomerSpawner.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "actors/waypoints/Waypoint.h"
#include "presentation/tutorials/steps/ActionTutorialSteps.h"
#include "presentation/tutorials/steps/StepFakes.h"

namespace corvalla::presentation::tutorials::steps {
namespace {

using camera::CameraZoomLevel;
using testing::FakeAreaAnchors;
using testing::FakeArrow;
using testing::FakeCamera;
using testing::StepRig;
using world::AreaType;
using Focus = FakeCamera::Focus;

// --- Camera steps -------------------------------------------------------------------------------

class FakeGroup final : public actors::state::IPositionProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<platform::core::Vector3>& CurrentPosition() const override {
        return position;
    }
    // Public so that it can be moved by a test; the start value (3, 4, 0) is the focus target the
    // follow test expects.
    platform::rx::ReactiveProperty<platform::core::Vector3> position{
        platform::core::Vector3{3.0f, 4.0f, 0.0f}};
};

// Hands out a null position until Spawn has been called, which is how the error path of the follow
// step is reached. Later calls to Spawn raise the count but keep the same group, so a pointer
// taken earlier still compares equal.
class FakeTutorialGroupSpawner final : public actors::special::spawning::ITutorialCustomerSpawner {
public:
    void Spawn() override {
        ++spawns;
        if (!group) {
            group = std::make_shared<FakeGroup>();
        }
    }
    std::shared_ptr<const actors::state::IPositionProvider> GetActorPosition() const override {
        return group;
    }
    std::shared_ptr<FakeGroup> group;
    int spawns = 0;
};

// One step and the single focus request it must make. MakeStep ignores the area when zoomOut is
// set, because that step takes no area; the target it must choose by itself stands in expected.
struct FocusCase {
    std::string name;
    bool zoomOut;
    AreaType area;
    Focus expected;
};

class CameraFocusStepTest : public ::testing::TestWithParam<FocusCase> {
protected:
    CameraFocusStepTest() {
        rig.BindFactory<FocusAreaTutorialStep>();
        rig.BindFactory<ZoomOutStartGameTutorialStep>();
    }

    // Both step types come back through the common interface, so the same three test bodies run
    // for each case. Call it once per step wanted: each call asks the factory anew.
    std::shared_ptr<ITutorialStep> MakeStep() {
        if (GetParam().zoomOut) {
            return rig.Make<ZoomOutStartGameTutorialStep>(44);
        }
        return rig.Make<FocusAreaTutorialStep>(1, GetParam().area);
    }

    StepRig rig;
};

// Arrival is the falling edge of the camera's moving flag, not the focus request itself. The count
// therefore has to be 0 after Start and become 1 only through FinishMove.
TEST_P(CameraFocusStepTest, MovesTheCameraAndReportsOnceWhenTheMoveHasEnded) {
    auto step = MakeStep();
    step->Start();
    EXPECT_EQ(rig.camera->focuses, (std::vector<Focus>{GetParam().expected}));
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "the camera is still moving";

    rig.camera->FinishMove();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    // Plays a second complete move by hand. A step still listening to the moving flag would count
    // it and reach 2.
    rig.camera->SetIsMoving(true);
    rig.camera->SetIsMoving(false);
    EXPECT_EQ(rig.CompletionsOf(*step), 1) << "a later move does not report the step again";
}

TEST_P(CameraFocusStepTest, AnEarlierMoveOrTheEndOfFollowingDoesNotCountAsArriving) {
    // The camera follows the guests when the step starts: the focus request ends the following,
    // which drops the moving flag before the new move raises it.
    auto group = std::make_shared<FakeGroup>();
    rig.camera->SetPositionProvider(group);
    // Guards the set-up: if following did not raise the flag, the start of the step would cause no
    // falling edge and the test would prove nothing.
    ASSERT_TRUE(rig.camera->IsMoving().Value());
    auto step = MakeStep();
    step->Start();
    // The flag has already fallen once inside Start, when following ended. A step that listened
    // before making its request would have reported here.
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    rig.camera->FinishMove();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// The second step asks for the place where the camera already rests. It must still send its own
// request and wait for its own move, or a tutorial with two steps on the same area would either
// skip ahead or hang.
TEST_P(CameraFocusStepTest, ACameraAlreadyAtItsTargetStillRunsAFullMove) {
    auto step = MakeStep();
    step->Start();
    auto again = MakeStep();
    // The second step exists by now but has not started, so this end of a move must not count for
    // it. That is why its count is still 0 after its own Start.
    rig.camera->FinishMove();  // the first step arrives; the camera rests at the target
    again->Start();
    EXPECT_EQ(rig.camera->focuses.size(), 2u);
    EXPECT_EQ(rig.CompletionsOf(*again), 0);
    rig.camera->FinishMove();
    EXPECT_EQ(rig.CompletionsOf(*again), 1);
}

// The last argument turns each case's name into the test's suffix. GoogleTest accepts only
// letters, digits and underscores there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(
    Steps, CameraFocusStepTest,
    ::testing::Values(
        FocusCase{"FocusLobby",
                  false,
                  AreaType::Lobby,
                  {FakeAreaAnchors::PositionOf(AreaType::Lobby), true, CameraZoomLevel::Focus}},
        FocusCase{"FocusBathroom",
                  false,
                  AreaType::Bathroom,
                  {FakeAreaAnchors::PositionOf(AreaType::Bathroom), true, CameraZoomLevel::Focus}},
        FocusCase{"ZoomOut",
                  true,
                  AreaType::Dining,
                  {FakeAreaAnchors::PositionOf(AreaType::Dining), false, CameraZoomLevel::Max}}),
    [](const auto& info) { return info.param.name; });

class FollowStepsTest : public ::testing::Test {
protected:
    FollowStepsTest() {
        // The spawner is declared after the rig but is ready here, since default member
        // initialisers run before the constructor body.
        rig.context->Bind<actors::special::spawning::ITutorialCustomerSpawner>().FromInstance(spawner);
        rig.BindFactory<FollowActorStartGameTutorialStep>();
        rig.BindFactory<UnfollowActorStartGameTutorialStep>();
    }

    StepRig rig;
    std::shared_ptr<FakeTutorialGroupSpawner> spawner = std::make_shared<FakeTutorialGroupSpawner>();
};

// Walks the follow step through its three stages: the focus on the group's position, the end of
// the move, and one further frame. Only then is the live group handed to the camera and the step
// reported. The unfollow step runs afterwards in the same test because it needs a camera that is
// following something.
TEST_F(FollowStepsTest, TheCameraGoesToTheGroupAndFollowsItOneFrameAfterItStopped) {
    spawner->Spawn();
    auto follow = rig.Make<FollowActorStartGameTutorialStep>(3);
    follow->Start();
    EXPECT_EQ(rig.camera->focuses, (std::vector<Focus>{{{3.0f, 4.0f, 0.0f}, false, CameraZoomLevel::Focus}}));

    // A frame counter started in Start rather than at the stop would be used up by this update,
    // and the camera would follow too early.
    rig.frames->RunUpdate();
    EXPECT_EQ(rig.camera->followed, nullptr) << "frames while the camera moves do not count";
    rig.camera->FinishMove();
    EXPECT_EQ(rig.camera->followed, nullptr) << "it waits one frame after the stop";
    EXPECT_EQ(rig.CompletionsOf(*follow), 0);
    rig.frames->RunUpdate();
    EXPECT_EQ(rig.camera->followed, spawner->group);
    EXPECT_EQ(rig.CompletionsOf(*follow), 1);
    // One more frame shows that the step has let go of the frame updates after its single report.
    rig.frames->RunUpdate();
    EXPECT_EQ(rig.CompletionsOf(*follow), 1);

    auto unfollow = rig.Make<UnfollowActorStartGameTutorialStep>(10);
    unfollow->Start();
    EXPECT_EQ(rig.camera->followed, nullptr);
    EXPECT_EQ(rig.CompletionsOf(*unfollow), 1) << "unfollowing reports within Start";
}

// Spawn is not called, so the spawner returns a null position. The step must report anyway,
// because a step that never completes would hold up the tutorial; the camera must stay untouched,
// as there is nothing to aim at.
TEST_F(FollowStepsTest, WithoutTheGroupTheStepLogsAnErrorAndGoesOn) {
    auto follow = rig.Make<FollowActorStartGameTutorialStep>(3);
    follow->Start();
    EXPECT_EQ(rig.CompletionsOf(*follow), 1);
    EXPECT_TRUE(rig.camera->focuses.empty());
    EXPECT_EQ(rig.log->errors.size(), 1u);
}

// --- Pointer steps that wait for a panel --------------------------------------------------------

class FakeWaypoints final : public actors::waypoints::IWaypointSelectionProvider {
public:
    actors::waypoints::IWaypoint* FindFreeWaypoint(actors::waypoints::WorldLocation) const override {
        return nullptr;
    }
    // The interaction asked for is ignored: each waypoint in here is a table.
    const std::vector<actors::waypoints::IWaypoint*>& GetAll(actors::waypoints::Interaction) const override {
        return tables;
    }

    // Builds a table with one anchor per seat and returns its interaction point, so that the
    // caller can mark it occupied. The reference stays valid when more tables are added: the
    // waypoint lives on the heap, and growth of the vectors moves only the pointers to it.
    actors::waypoints::InteractionPoint& AddTable(std::vector<platform::core::Vector3> seats) {
        auto waypoint = std::make_unique<actors::waypoints::Waypoint>("Table", platform::core::Vector3{});
        std::vector<actors::waypoints::InteractionAnchor> anchors;
        for (const auto& seat : seats) {
            anchors.emplace_back(seat, foundation::extensions::FacingDirection::Down);
        }
        auto& point =
            waypoint->SetInteractionPoint(actors::waypoints::Interaction::Table, std::move(anchors));
        tables.push_back(waypoint.get());
        owned.push_back(std::move(waypoint));
        return point;
    }

    // Raw pointers in the form the interface returns; the waypoints they point to are kept alive
    // by the vector below, so the two must be filled together.
    std::vector<actors::waypoints::IWaypoint*> tables;
    std::vector<std::unique_ptr<actors::waypoints::Waypoint>> owned;
};

class PanelOpeningStepsTest : public ::testing::Test {
protected:
    PanelOpeningStepsTest() {
        rig.context->Bind<actors::waypoints::IWaypointSelectionProvider>().FromInstance(waypoints);
        rig.BindFactory<FocusTableStartGameTutorialStep>();
        rig.BindFactory<OpenAreaManagerTutorialStep>();
        rig.BindFactory<OpenManagerTutorialStep>();
    }

    // The panel is chosen by its view interface alone, with no area or content, so a step under
    // test can only react to which kind of panel opened.
    void OpenAreaPanel() { rig.panels->OpenPanel<area_management::IAreaManagementPanelView>(); }
    void OpenBuildPanel() { rig.panels->OpenPanel<management::IManagementPanelView>(); }

    StepRig rig;
    std::shared_ptr<FakeWaypoints> waypoints = std::make_shared<FakeWaypoints>();
};

// The free table comes first, so a step that simply took the first table would aim at the wrong
// place.
TEST_F(PanelOpeningStepsTest, TheTableStepAimsAtTheCentreOfTheTakenTablesSeats) {
    waypoints->AddTable({{0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}});  // free
    auto& taken = waypoints->AddTable(
        {{10.0f, 0.0f, 0.0f}, {14.0f, 0.0f, 0.0f}, {10.0f, 6.0f, 0.0f}, {13.0f, 6.0f, 0.0f}});
    taken.SetIsOccupied(true);
    auto step = rig.Make<FocusTableStartGameTutorialStep>(17);
    step->Start();

    // This is the middle of the seats' extent, not their average: x runs from 10 to 14, giving 12,
    // and y from 0 to 6, giving 3. The average x would be (10 + 14 + 10 + 13) / 4 = 11.75, so the
    // uneven fourth seat tells the two apart.
    const platform::core::Vector3 centre{12.0f, 3.0f, 0.0f};
    EXPECT_EQ(rig.camera->focuses, (std::vector<Focus>{{centre, true, CameraZoomLevel::Focus}}));
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].position, centre);
    EXPECT_EQ(rig.arrow->shown[0].space, arrow::ArrowSpace::Sprite);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Square);

    OpenBuildPanel();
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "only the area management panel counts";
    OpenAreaPanel();
    OpenAreaPanel();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_EQ(rig.arrow->hides, 0) << "the arrow stays";
}

// A table exists but nobody sits at it, so the step falls back to the dining area's anchor. The
// error is logged, yet the step still waits for the panel as usual instead of completing at once.
TEST_F(PanelOpeningStepsTest, WithNoTableTakenTheTableStepAimsAtTheDiningAreaAndLogsAnError) {
    waypoints->AddTable({{0.0f, 0.0f, 0.0f}});
    auto step = rig.Make<FocusTableStartGameTutorialStep>(17);
    step->Start();
    const auto dining = FakeAreaAnchors::PositionOf(AreaType::Dining);
    EXPECT_EQ(rig.camera->focuses, (std::vector<Focus>{{dining, true, CameraZoomLevel::Focus}}));
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].position, dining);
    EXPECT_EQ(rig.log->errors.size(), 1u);
    OpenAreaPanel();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// The two steps mirror each other: the panel that completes one is the wrong panel for the other.
// Both are run in turn, each with its wrong panel opened first.
TEST_F(PanelOpeningStepsTest, TheOpenStepsPointAtTheAreaAndWaitForTheirOwnPanelOnly) {
    auto kitchen = rig.Make<OpenAreaManagerTutorialStep>(11, AreaType::Kitchen);
    kitchen->Start();
    const auto anchor = FakeAreaAnchors::PositionOf(AreaType::Kitchen);
    EXPECT_EQ(rig.camera->focuses, (std::vector<Focus>{{anchor, true, CameraZoomLevel::Focus}}));
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].position, anchor);
    EXPECT_EQ(rig.arrow->shown[0].space, arrow::ArrowSpace::Sprite);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Square);
    OpenBuildPanel();
    EXPECT_EQ(rig.CompletionsOf(*kitchen), 0);
    OpenAreaPanel();  // for whichever area it opens
    EXPECT_EQ(rig.CompletionsOf(*kitchen), 1);

    auto office = rig.Make<OpenManagerTutorialStep>(33, AreaType::Office);
    office->Start();
    // The recordings still hold the kitchen step's entries, so only the latest one belongs to the
    // office step.
    EXPECT_EQ(rig.camera->focuses.back(),
              (Focus{FakeAreaAnchors::PositionOf(AreaType::Office), true, CameraZoomLevel::Focus}));
    EXPECT_EQ(rig.arrow->shown.back().position, FakeAreaAnchors::PositionOf(AreaType::Office));
    OpenAreaPanel();
    EXPECT_EQ(rig.CompletionsOf(*office), 0);
    OpenBuildPanel();
    OpenBuildPanel();
    EXPECT_EQ(rig.CompletionsOf(*office), 1);
    EXPECT_EQ(rig.arrow->hides, 0);
}

// --- Pointer steps on a panel's controls --------------------------------------------------------

class PanelControlStepsTest : public ::testing::Test {
protected:
    PanelControlStepsTest() {
        rig.BindFactory<OpenStaffTabStartGameTutorialStep>();
        rig.BindFactory<FocusUpgradeItemTutorialStep>();
    }

    StepRig rig;
};

// The counter of panel look-ups must be 0 after Make and 1 after Start. Looking the panel up while
// the step is being built would fail in a tutorial whose steps are all made ahead of the panels.
TEST_F(PanelControlStepsTest, TheStaffTabStepFindsThePanelOnlyWhenItStartsAndWaitsForTheTabsClick) {
    auto step = rig.Make<OpenStaffTabStartGameTutorialStep>(12);
    EXPECT_EQ(rig.areaPanelResolves, 0) << "steps are built before the panels exist";
    step->Start();
    EXPECT_EQ(rig.areaPanelResolves, 1);
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, rig.areaPanel->staffTabAnchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Wide);
    rig.areaPanel->upgradesTabButton->Click();
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    rig.areaPanel->staffTabButton->Click();
    // A second click on the right tab must not add a second report.
    rig.areaPanel->staffTabButton->Click();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_EQ(rig.arrow->hides, 0);
}

// The step is given component 2. Both its arrow target and the click it waits for have to come
// from that item, so item 1 is clicked first and must change nothing.
TEST_F(PanelControlStepsTest, TheUpgradeItemStepPointsAtItsComponentAndWaitsForItsSelection) {
    auto step = rig.Make<FocusUpgradeItemTutorialStep>(18, 2);
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, rig.areaPanel->upgradesTab->Item(2)->anchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Square);
    rig.areaPanel->upgradesTab->Item(1)->select->Click();
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "another component's item";
    rig.areaPanel->upgradesTab->Item(2)->select->Click();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// Picks which of the two close steps runs, and with it the panel whose anchor, close press and
// visibility the fixture's helpers use. The arrow size is listed per case because the two steps
// ask for different ones.
struct CloseCase {
    std::string name;
    bool buildPanel;
    arrow::ArrowSize size;
};

class CloseStepTest : public ::testing::TestWithParam<CloseCase> {
protected:
    CloseStepTest() {
        rig.BindFactory<CloseAreaManagerTutorialStep>();
        rig.BindFactory<CloseManagerTutorialStep>();
    }

    std::shared_ptr<ITutorialStep> MakeStep() {
        if (GetParam().buildPanel) {
            return rig.Make<CloseManagerTutorialStep>(35);
        }
        return rig.Make<CloseAreaManagerTutorialStep>(14);
    }
    testing::UiElementPtr CloseAnchor() const {
        return GetParam().buildPanel ? rig.buildPanel->closeAnchor : rig.areaPanel->closeAnchor;
    }
    // Sends only the press. The fake panel does not hide itself in response, so a test that needs
    // the hiding calls SetVisible separately and can check the two signals one at a time.
    void PressClose() {
        if (GetParam().buildPanel) {
            rig.buildPanel->closeClicks.OnNext({});
        } else {
            rig.areaPanel->closeClicks.OnNext({});
        }
    }
    void SetVisible(bool visible) {
        if (GetParam().buildPanel) {
            rig.buildPanel->SetVisible(visible);
        } else {
            rig.areaPanel->SetVisible(visible);
        }
    }

    StepRig rig;
};

// A press and the hiding that follows it are both reasons to complete. Here they arrive one after
// the other, so the step must drop the second one: one report and one hide of the arrow in total.
TEST_P(CloseStepTest, PointsAtTheCloseButtonAndOnItsPressHidesTheArrowAndReportsOnce) {
    auto step = MakeStep();
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, CloseAnchor());
    EXPECT_EQ(rig.arrow->shown[0].size, GetParam().size);
    EXPECT_EQ(rig.CompletionsOf(*step), 0);

    PressClose();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_FALSE(rig.arrow->visible);
    SetVisible(false);  // the panel's controller closes it after the press
    PressClose();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_EQ(rig.arrow->hides, 1);
}

// No press is sent at all. Without this route the tutorial would wait for a close button that is
// no longer on the screen.
TEST_P(CloseStepTest, APanelHiddenAnotherWayAlsoCompletesTheStep) {
    auto step = MakeStep();
    step->Start();
    SetVisible(false);  // a back key, or another panel in its place
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_FALSE(rig.arrow->visible);
}

// Here the panel is hidden before the step starts, so no change of visibility will follow. The
// step has to look at the current value in Start, and it must not leave the arrow showing.
TEST_P(CloseStepTest, APanelAlreadyHiddenAtTheStartCompletesTheStepAtOnce) {
    SetVisible(false);
    auto step = MakeStep();
    step->Start();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_FALSE(rig.arrow->visible);
}

INSTANTIATE_TEST_SUITE_P(Steps, CloseStepTest,
                         ::testing::Values(CloseCase{"AreaPanel", false, arrow::ArrowSize::Wide},
                                           CloseCase{"BuildPanel", true, arrow::ArrowSize::Square}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace corvalla::presentation::tutorials::steps
