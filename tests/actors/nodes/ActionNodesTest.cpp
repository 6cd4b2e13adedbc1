/*
 * Runs the actors' behaviour tree nodes one at a time against test doubles, and checks both the
 * status a node reports and the state it leaves behind. Nodes in one test are built over the same
 * actor, so the spot stored in the actor's NextInteractionProvider is how one node hands its claim
 * to the next. Time moves only when a test advances the manual scheduler or updates the tween
 * runner. Between Execute and that step a timed node is still pending, and that is where tests
 * stop it or change the world under it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "actors/ActorTestContext.h"
#include "actors/nodes/CleanTableNode.h"
#include "actors/nodes/CookOrderNode.h"
#include "actors/nodes/DecideRandomNode.h"
#include "actors/nodes/EnterInteractionNode.h"
#include "actors/nodes/ExitInteractionNode.h"
#include "actors/nodes/GoToNode.h"
#include "actors/nodes/OrderMealNode.h"
#include "actors/nodes/RequestInteractNode.h"
#include "actors/nodes/NodeTestDoubles.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::actors::nodes {
namespace {

using behaviour_tree::NodeStatus;
using testing::CountingSpot;
using testing::FakeQueue;
using testing::FakeTable;
using waypoints::Interaction;
using world::interactions::TableInteractionState;

// Records what a node reported, and how often.
struct Report {
    // The callback keeps a plain pointer to this Report, so the Report must not be moved or
    // destroyed while a node may still call it.
    behaviour_tree::NodeCompletedCallback Callback() {
        return [this](NodeStatus s) {
            ++count;
            status = s;
        };
    }
    int count = 0;
    // Empty until the first call, which lets a test tell a node that is still running from one
    // that has reported.
    std::optional<NodeStatus> status;
};

// Refuses every search for its kind and clears the output pointer, which forces
// RequestInteractNode into its failure branch.
class NoSpot final : public world::interactions::IInteractionResolver {
public:
    explicit NoSpot(waypoints::Interaction kind) : kind_(kind) {}
    waypoints::Interaction Interaction() const override { return kind_; }
    bool TryFindInteraction(int, std::shared_ptr<world::interactions::IInteractionProvider>& spot) override {
        spot = nullptr;
        return false;
    }

private:
    waypoints::Interaction kind_;
};

class ActionNodesTest : public ::testing::Test {
protected:
    // Adds a waypoint with a single interaction anchor. Name and x both come from the graph size
    // before the call, so in an empty graph the first is spot0 at x 0 and the next spot1 at x 1,
    // and two spots never share a name or a place.
    waypoints::Waypoint& Spot(Interaction kind) {
        auto& waypoint = graph.Add("spot" + std::to_string(graph.Size()), {static_cast<float>(graph.Size()), 0});
        waypoint.SetInteractionPoint(kind, {waypoints::InteractionAnchor({0, 0, 0}, foundation::extensions::FacingDirection::Down)});
        return waypoint;
    }

    // Must stay above actor, because members are initialised in declaration order and CreateState
    // is called on this context.
    actors::testing::ActorTestContext actors;
    std::shared_ptr<state::ActorStateModel> actor = actors.CreateState();
    waypoints::WaypointGraph graph;
    std::shared_ptr<testing::RecordingLogger> logger = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = std::make_shared<platform::rx::ManualScheduler>();
};

TEST_F(ActionNodesTest, AStoppedBranchFreesItsClaimOnce_AndEmptiesTheItemThatHeldIt) {
    auto spot = std::make_shared<CountingSpot>(&Spot(Interaction::Table));
    // Claims the spot by hand, so that the nodes below start with a held claim and no request node
    // has to run.
    spot->Occupy();
    actor->NextInteractionProvider().Store(spot);
    EnterInteractionNode enter(actor, actor);
    ExitInteractionNode exit(actor, actor);

    enter.Stop();  // the branch is abandoned before it reached the spot
    enter.Stop();
    Report report;
    exit.Execute(report.Callback());

    // Two stops and one exit ran, yet the spot was left once: the first stop emptied the shared
    // item, so the later calls found nothing to release. A second release could free a spot that
    // another actor had claimed by then.
    EXPECT_EQ(spot->leaves, 1);
    EXPECT_EQ(actor->NextInteractionProvider().View(), nullptr);
    EXPECT_EQ(report.status, NodeStatus::Success) << "nothing held is still a success";
}

TEST_F(ActionNodesTest, AWalkWithNoPathLogsAnErrorAndFails_AndANeverPlacedActorIsPutOnItsTarget) {
    auto& from = graph.Add("from", {0, 0});
    auto& to = graph.Add("to", {5, 0});
    auto tweens = std::make_shared<platform::tween::TweenRunner>();
    GoToNode walk(actor, actor, actor, &to, std::make_shared<testing::NoPath>(), tweens, logger);

    Report first;
    // The actor has no current waypoint yet, so it is placed on the target without a path. This is
    // why the walk succeeds although NoPath refuses every search.
    walk.Execute(first.Callback());
    EXPECT_EQ(first.status, NodeStatus::Success);
    EXPECT_EQ(actor->CurrentWaypoint().Value(), &to);

    // Now the actor stands somewhere other than the target, so the same node needs a path and
    // cannot get one.
    actor->SpawnAt(&from);
    Report stuck;
    walk.Execute(stuck.Callback());
    EXPECT_EQ(stuck.status, NodeStatus::Failure);
    // Checked before the third node runs, so the count covers only the failed path search.
    EXPECT_EQ(logger->errors.size(), 1u);
    EXPECT_FALSE(actor->IsInTransit().Value());

    GoToNode nowhere(actor, actor, actor, nullptr, std::make_shared<testing::NoPath>(), tweens, logger);
    Report none;
    nowhere.Execute(none.Callback());
    EXPECT_EQ(none.status, NodeStatus::Failure) << "no waypoint given and none stored";
}

TEST_F(ActionNodesTest, AWalkToTheWaypointItLeftWalksBackFromWhereItStands) {
    auto& home = graph.Add("home", {0, 0});
    auto tweens = std::make_shared<platform::tween::TweenRunner>();
    actor->SpawnAt(&home);
    // Current waypoint and target are now the same while the position is 2 units off. A node that
    // compared only waypoints would report success at once and leave the actor standing between
    // them.
    actor->SetCurrentPosition({2, 0, 0});  // stopped half way to somewhere, still at its last waypoint
    GoToNode walk(actor, actor, actor, &home, std::make_shared<testing::NoPath>(), tweens, logger);

    Report report;
    walk.Execute(report.Callback());
    EXPECT_FALSE(report.status.has_value()) << "it has to walk";
    // The limit of 200 frames at 1/60 s gives the walk about 3.3 seconds, so one that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 200 && !report.status; ++i) {
        tweens->Update(1.0f / 60.0f);
    }
    EXPECT_EQ(report.status, NodeStatus::Success);
    EXPECT_EQ(report.count, 1);
    EXPECT_NEAR(actor->CurrentPosition().Value().x, 0.0f, 1e-4f);
    EXPECT_FALSE(actor->IsInTransit().Value());
}

TEST_F(ActionNodesTest, DecideRandomNeverSucceedsAtZeroOrLessAndAlwaysAtAHundredOrMore) {
    struct Case {
        double chance;
        float draw;
        NodeStatus expected;
    };
    // A draw of 0 against a chance of 0 is the critical case, since a bare "draw <= chance" would
    // let it succeed. The pair 40.0 and 40.5 against 40 shows that the bound itself counts as
    // success. NaN compares false with everything and has to end as a failure.
    const Case cases[] = {
        {0.0, 0.0f, NodeStatus::Failure},   {-5.0, 0.0f, NodeStatus::Failure},
        {40.0, 40.0f, NodeStatus::Success}, {40.0, 40.5f, NodeStatus::Failure},
        {100.0, 100.0f, NodeStatus::Success}, {150.0, 100.0f, NodeStatus::Success},
        {std::numeric_limits<double>::quiet_NaN(), 0.0f, NodeStatus::Failure},
    };
    for (const auto& c : cases) {
        auto random = std::make_shared<testing::FixedRandom>();
        random->draw = c.draw;
        DecideRandomNode node(c.chance, random);
        Report report;
        node.Execute(report.Callback());
        EXPECT_EQ(report.status, c.expected) << "chance " << c.chance << ", draw " << c.draw;
    }
}

TEST_F(ActionNodesTest, AFailedRequestShowsAGuestsReaction_AStaffKindLogsAnErrorAndFailsWithoutThrowing) {
    std::vector<state::ActorReaction> reactions;
    const auto subscription = actor->OnReactionEvent().Subscribe([&](state::ActorReaction r) { reactions.push_back(r); });

    RequestInteractNode table(actor, actor, actor, std::make_shared<NoSpot>(Interaction::Table), logger);
    Report guest;
    table.Execute(guest.Callback());
    EXPECT_EQ(guest.status, NodeStatus::Failure);
    EXPECT_EQ(reactions, std::vector<state::ActorReaction>{state::ActorReaction::FailedToGetTable});

    // Cook is a staff kind with no reaction to show, so the node has to take the logging path and
    // still report through the callback.
    RequestInteractNode cook(actor, actor, actor, std::make_shared<NoSpot>(Interaction::Cook), logger);
    Report staff;
    EXPECT_NO_THROW(cook.Execute(staff.Callback()));
    EXPECT_EQ(staff.status, NodeStatus::Failure);
    EXPECT_EQ(reactions.size(), 1u) << "no icon for a staff kind";
    EXPECT_EQ(logger->errors.size(), 1u);
    // The handler refers to the local vector while the actor belongs to the fixture and lives
    // longer, so the subscription has to end here.
    subscription->Dispose();
}

TEST_F(ActionNodesTest, OrderingAtASpotThatIsNoTableFreesTheSpotAndFails) {
    // CountingSpot does not implement the table interface, so the node holds a claimed spot on
    // which it cannot order.
    auto spot = std::make_shared<CountingSpot>(&Spot(Interaction::Toilet));
    spot->Occupy();
    actor->NextInteractionProvider().Store(spot);
    OrderMealNode order(actor, actor);
    Report report;
    order.Execute(report.Callback());
    EXPECT_EQ(report.status, NodeStatus::Failure);
    // The failing node has to give up the claim itself, otherwise the spot would stay occupied.
    EXPECT_EQ(spot->leaves, 1);
    EXPECT_FALSE(spot->Waypoint()->InteractionPoint()->IsOccupied());
}

TEST_F(ActionNodesTest, ACleaningStoppedHalfWayPutsTheTableBackToDirtyFreesItsSpotAndQueuesItAgain) {
    auto table = std::make_shared<FakeTable>(&Spot(Interaction::Table));
    auto queue = std::make_shared<FakeQueue>();
    queue->Enqueue(table);
    table->SetDirty();
    FindDirtyTableNode find(actor, queue);
    CleanTableNode clean(actor, actor, std::make_shared<testing::FakeCleaningRoom>(), queue, scheduler);

    Report found;
    find.Execute(found.Callback());
    ASSERT_EQ(found.status, NodeStatus::Success);
    // Finding already takes the table out of the queue and moves it to Cleaning, before
    // CleanTableNode has run. From here on a stop has to undo both.
    EXPECT_EQ(table->State().Value(), TableInteractionState::Cleaning);
    Report cleaned;
    clean.Execute(cleaned.Callback());
    // FakeCleaningRoom lasts 3 seconds, so the stop falls after 1 of 3. The 5 seconds that follow
    // would run past the end of a timer that was still alive, and it would show up as a report or
    // a changed state.
    scheduler->AdvanceScaled(std::chrono::seconds(1));
    clean.Stop();
    scheduler->AdvanceScaled(std::chrono::seconds(5));

    EXPECT_FALSE(cleaned.status.has_value());
    EXPECT_EQ(table->State().Value(), TableInteractionState::Dirty);
    EXPECT_FALSE(table->Waypoint()->InteractionPoint()->IsOccupied());
    ASSERT_EQ(queue->tables.size(), 1u);
    EXPECT_EQ(queue->tables.front(), table);

    // Stopped on the walk there (before the cleaning began), the same.
    Report again;
    find.Execute(again.Callback());
    // Execute was not called this time, so Stop has to find the table through what the actor holds
    // and not through anything Execute had set up.
    clean.Stop();
    EXPECT_EQ(table->State().Value(), TableInteractionState::Dirty);
    EXPECT_EQ(queue->tables.size(), 1u);
}

TEST_F(ActionNodesTest, AMealWhoseGroupLeftIsNotPassedToTheWaiters) {
    auto kitchenQueue = std::make_shared<FakeQueue>();
    auto waiterQueue = std::make_shared<FakeQueue>();
    auto waiting = std::make_shared<FakeTable>(&Spot(Interaction::Table));
    auto left = std::make_shared<FakeTable>(&Spot(Interaction::Table));
    waiting->Order();
    left->Order();
    // The queue hands out its front first, so the first run cooks for the group that leaves and
    // the second for the one that stays.
    kitchenQueue->Enqueue(left);
    kitchenQueue->Enqueue(waiting);
    CookOrderNode cook(actor, std::make_shared<testing::FakeKitchen>(), kitchenQueue, waiterQueue, scheduler);

    Report first;
    cook.Execute(first.Callback());
    // Leave moves the table from WaitingForMeal to Empty, and by that the cook can tell that
    // nobody waits any more when the 8 seconds of FakeKitchen are over.
    left->Leave();  // its group gave up while the chef cooked
    scheduler->AdvanceScaled(std::chrono::seconds(8));
    // Cooking for a group that left still counts as success; the meal is just not queued for the
    // waiters.
    EXPECT_EQ(first.status, NodeStatus::Success);
    EXPECT_TRUE(waiterQueue->tables.empty());

    Report second;
    cook.Execute(second.Callback());
    scheduler->AdvanceScaled(std::chrono::seconds(8));
    ASSERT_EQ(waiterQueue->tables.size(), 1u);
    EXPECT_EQ(waiterQueue->tables.front(), waiting);
}

}  // namespace
}  // namespace corvalla::actors::nodes
