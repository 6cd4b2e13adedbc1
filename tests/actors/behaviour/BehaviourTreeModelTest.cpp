/*
 * Drives a behaviour tree runner through start, stop and restart, with a FakeNode as the root so
 * that each test decides when the tree ends. The fixture makes one state model and one runner from
 * a shared ActorTestContext; a test calls the runner, moves on with NextFrame, then reads the
 * active flag, the root's counters and the blackboard. Restarting a running tree happens in two
 * steps, a stop at once and a start on the next frame, and the later tests probe the gap between
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/ActorTestContext.h"
#include "actors/behaviour_tree/FakeNode.h"
#include "actors/waypoints/Waypoint.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour {
namespace {

using behaviour_tree::NodeStatus;
using behaviour_tree::testing::FakeNode;

class BehaviourTreeModelTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so actors_ and root_ already exist when the state
    // and the runner are made from them. Moving root_ below runner_ would hand the runner an
    // unbuilt pointer.
    BehaviourTreeModelTest() : state_(actors_.CreateState()), runner_(actors_.CreateRunner(state_, root_)) {}

    ~BehaviourTreeModelTest() override {
        // The streamed part is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(actors_.frameErrors.empty()) << actors_.frameErrors.front();
    }

    bool Active() const { return runner_->IsActive().Value(); }

    testing::ActorTestContext actors_;
    std::shared_ptr<FakeNode> root_ = std::make_shared<FakeNode>();
    std::shared_ptr<state::ActorStateModel> state_;
    std::shared_ptr<IBehaviourTreeModel> runner_;
    waypoints::Waypoint waypoint_{"w", {1, 2}};
};

TEST_F(BehaviourTreeModelTest, StartResetsTheBlackboardRunsTheRootAndRefusesASecondStart) {
    // Both values are made dirty first, so the checks below can only pass if Start resets them.
    state_->NextWaypoint().Store(&waypoint_);
    state_->SetIsInTransit(true);

    runner_->Start();

    EXPECT_TRUE(Active());
    EXPECT_EQ(root_->executeCount, 1);
    EXPECT_EQ(state_->NextWaypoint().View(), nullptr);
    EXPECT_FALSE(state_->IsInTransit().Value());
    try {
        runner_->Start();
        FAIL() << "a second start was accepted";
    } catch (const platform::core::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot start AI: Already running");
    }
    // The refused start must not reach the root, so the count stays at 1.
    EXPECT_EQ(root_->executeCount, 1);
}

TEST_F(BehaviourTreeModelTest, TheTreeEndingOnItsOwnOrByStopLeavesTheActorInactive) {
    root_->immediate = NodeStatus::Failure;
    runner_->Start();
    EXPECT_FALSE(Active());  // completed inside Execute
    // The root is stopped once even though it had already reported its own end.
    EXPECT_EQ(root_->stopCount, 1);

    // Without an immediate result the root stays pending, so this run ends through Complete,
    // outside Execute.
    root_->immediate.reset();
    runner_->Start();
    root_->Complete(NodeStatus::Success);
    EXPECT_FALSE(Active());

    runner_->Start();
    runner_->Stop();
    EXPECT_FALSE(Active());
    EXPECT_FALSE(root_->IsRunning());
    runner_->Stop();  // an idle tree stops harmlessly
    EXPECT_FALSE(Active());
}

TEST_F(BehaviourTreeModelTest, RestartStartsAnIdleTreeAtOnceAndARunningOneOnTheNextFrame) {
    runner_->Restart();
    EXPECT_TRUE(Active());
    EXPECT_EQ(root_->executeCount, 1);

    runner_->Restart();
    EXPECT_FALSE(Active());
    EXPECT_EQ(root_->stopCount, 1);
    // Stored after the stop and before the delayed start, so finding it gone shows that the reset
    // belongs to the start.
    state_->NextWaypoint().Store(&waypoint_);  // left over from the stopped run

    actors_.NextFrame();
    EXPECT_TRUE(Active());
    EXPECT_EQ(root_->executeCount, 2);
    EXPECT_EQ(state_->NextWaypoint().View(), nullptr);

    actors_.NextFrame();
    EXPECT_EQ(root_->executeCount, 2);  // one start per restart
}

// A pending restart gives way to whatever the owner asks for afterwards in the same frame.
TEST_F(BehaviourTreeModelTest, StartStopOrRestartDuringAPendingRestartTakeItsPlace) {
    // The first Start already counts as one execute. Start and Restart each add exactly one more,
    // giving 2, while Stop leaves it at 1.
    struct Case {
        const char* name;
        void (*act)(IBehaviourTreeModel&);
        bool activeAfter;
        int executesAfter;
    };
    const Case cases[] = {
        {"Start", [](IBehaviourTreeModel& runner) { runner.Start(); }, true, 2},
        {"Restart", [](IBehaviourTreeModel& runner) { runner.Restart(); }, true, 2},
        {"Stop", [](IBehaviourTreeModel& runner) { runner.Stop(); }, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<FakeNode>();
        auto runner = actors_.CreateRunner(state_, root);
        runner->Start();
        runner->Restart();

        c.act(*runner);
        EXPECT_EQ(runner->IsActive().Value(), c.activeAfter);
        // If the pending restart had survived, it would fire here and push the count past the
        // expected value or wake the stopped tree.
        actors_.NextFrame();
        actors_.NextFrame();

        EXPECT_EQ(runner->IsActive().Value(), c.activeAfter);
        EXPECT_EQ(root->executeCount, c.executesAfter);
    }
}

TEST_F(BehaviourTreeModelTest, APendingRestartEndsWithTheContextsBag) {
    runner_->Start();
    runner_->Restart();

    // Disposing the bag between the restart and the frame cancels the delayed start, so the root
    // keeps its single execute.
    actors_.bag->Dispose();
    actors_.NextFrame();

    EXPECT_FALSE(Active());
    EXPECT_EQ(root_->executeCount, 1);
}

}  // namespace
}  // namespace corvalla::actors::behaviour
