/*
 * Pins down how the structural nodes run their children and report to their parent, using FakeNode
 * children that answer on command or inside Execute. A test adds children, calls Execute with a
 * callback, completes children by hand and then checks the report and the execute and stop
 * counters. Many cases deal with re-entrancy: a child may answer before Execute returns, and a
 * callback may complete another child or execute the same node again. The last test holds all the
 * node kinds to one contract, silence after Stop and one report per run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "actors/behaviour_tree/FakeNode.h"
#include "actors/behaviour_tree/ParallelNode.h"
#include "actors/behaviour_tree/RepeatUntil.h"
#include "actors/behaviour_tree/SelectorNode.h"
#include "actors/behaviour_tree/SequenceIfNode.h"
#include "actors/behaviour_tree/SequenceNode.h"

namespace corvalla::actors::behaviour_tree {
namespace {

using testing::FakeNode;
using testing::Reports;

constexpr NodeStatus kSuccess = NodeStatus::Success;
constexpr NodeStatus kFailure = NodeStatus::Failure;

// Names the children "1", "2" and so on, which is how they appear in the log, and returns them in
// the order they were added, so children[0] is the first to run in an ordered node. With a null
// log nothing is recorded.
template <typename Node>
std::vector<std::shared_ptr<FakeNode>> AddChildren(Node& node, int count,
                                                   std::vector<std::string>* log = nullptr) {
    std::vector<std::shared_ptr<FakeNode>> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(std::make_shared<FakeNode>(std::to_string(i + 1), log));
        node.AddChild(children.back());
    }
    return children;
}

TEST(SequenceNodeTest, EmptySequenceSucceedsAndEmptySelectorFailsInsideExecute) {
    Reports sequenceReports;
    Reports selectorReports;
    SequenceNode sequence;
    SelectorNode selector;

    sequence.Execute(sequenceReports.Callback());
    selector.Execute(selectorReports.Callback());

    // With no child to wait for, the report comes before Execute returns. A sequence without a
    // failure counts as success, a selector without a success as failure.
    EXPECT_EQ(sequenceReports.count, 1);
    EXPECT_EQ(sequenceReports.last, kSuccess);
    EXPECT_EQ(selectorReports.count, 1);
    EXPECT_EQ(selectorReports.last, kFailure);
}

TEST(SequenceNodeTest, FirstFailureEndsTheSequenceAndStopReachesEveryChild) {
    SequenceNode sequence;
    auto children = AddChildren(sequence, 3);
    Reports reports;

    sequence.Execute(reports.Callback());
    children[0]->Complete(kSuccess);
    children[1]->Complete(kFailure);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
    EXPECT_EQ(children[2]->executeCount, 0);

    sequence.Stop();
    // Once the sequence has ended and been stopped, each child has seen exactly one stop, even the
    // third, which never ran.
    for (const auto& child : children) {
        EXPECT_EQ(child->stopCount, 1);
    }
}

TEST(SequenceNodeTest, ChildrenThatAnswerAtOnceRunWithinOneExecute) {
    SequenceNode sequence;
    auto children = AddChildren(sequence, 3);
    // Each child answers inside its own Execute, so the sequence moves on while its own Execute is
    // still on the stack. It must still reach the end and report just once.
    children[0]->immediate = kSuccess;
    children[1]->immediate = kSuccess;
    children[2]->immediate = kSuccess;
    Reports reports;

    sequence.Execute(reports.Callback());

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kSuccess);
}

TEST(SelectorNodeTest, FirstSuccessEndsTheSelector) {
    SelectorNode selector;
    auto children = AddChildren(selector, 3);
    Reports reports;

    selector.Execute(reports.Callback());
    // A failure only moves the selector on to the next child; the success that follows decides it,
    // so the third child is not started.
    children[0]->Complete(kFailure);
    children[1]->Complete(kSuccess);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kSuccess);
    EXPECT_EQ(children[2]->executeCount, 0);
}

TEST(SelectorNodeTest, FailsWhenEveryChildFailed) {
    SelectorNode selector;
    auto children = AddChildren(selector, 2);
    Reports reports;

    selector.Execute(reports.Callback());
    children[0]->Complete(kFailure);
    // No child is left to try after this failure, so it becomes the selector's own result.
    children[1]->Complete(kFailure);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
}

TEST(SequenceIfNodeTest, FalseConditionSucceedsWithoutRunningChildren) {
    auto condition = std::make_shared<FakeNode>();
    // A failing condition means the block is skipped, not that it failed: the node reports
    // success, so an enclosing sequence can carry on.
    condition->immediate = kFailure;
    SequenceIfNode node(condition);
    auto children = AddChildren(node, 2);
    Reports reports;

    node.Execute(reports.Callback());

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kSuccess);
    EXPECT_EQ(children[0]->executeCount, 0);
}

TEST(SequenceIfNodeTest, TrueConditionRunsChildrenAsASequence) {
    auto condition = std::make_shared<FakeNode>();
    condition->immediate = kSuccess;
    SequenceIfNode node(condition);
    auto children = AddChildren(node, 2);
    Reports reports;

    node.Execute(reports.Callback());
    // Once the condition holds, a child's failure is the node's result, unlike a failure of the
    // condition itself, which is turned into success.
    children[0]->Complete(kFailure);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
    EXPECT_EQ(children[1]->executeCount, 0);
}

TEST(SequenceIfNodeTest, LateConditionOfAStoppedRunStartsNothing) {
    // Without an immediate result the condition stays pending, which leaves room to stop the node
    // before the answer arrives.
    auto condition = std::make_shared<FakeNode>();
    SequenceIfNode node(condition);
    auto children = AddChildren(node, 1);
    Reports reports;

    node.Execute(reports.Callback());
    node.Stop();
    EXPECT_EQ(condition->stopCount, 0);  // the condition is not stopped
    // The condition still holds its callback because it was not stopped, so this answer really
    // reaches the node, which has to ignore it.
    condition->Complete(kSuccess);

    EXPECT_EQ(children[0]->executeCount, 0);
    EXPECT_EQ(reports.count, 0);
}

TEST(RepeatUntilTest, ConditionAnsweringInsideExecuteEndsTheLoopBeforeAnyChild) {
    auto condition = std::make_shared<FakeNode>();
    // The loop starts its condition before its children, so an answer given inside Execute ends
    // the run with that status and no child is started.
    condition->immediate = kFailure;
    RepeatUntil loop(condition);
    auto children = AddChildren(loop, 2);
    Reports reports;

    loop.Execute(reports.Callback());

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
    EXPECT_EQ(children[0]->executeCount, 0);
}

TEST(RepeatUntilTest, FailingChildEndsTheLoopAndStopsTheCondition) {
    auto condition = std::make_shared<FakeNode>();
    RepeatUntil loop(condition);
    auto children = AddChildren(loop, 2);
    Reports reports;

    loop.Execute(reports.Callback());
    children[0]->Complete(kFailure);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
    // The condition never completed by itself, so it can only have ceased running because the loop
    // stopped it.
    EXPECT_FALSE(condition->IsRunning());
    EXPECT_EQ(children[1]->executeCount, 0);
}

TEST(RepeatUntilTest, ChildrenRunCyclicallyUntilTheConditionAnswers) {
    std::vector<std::string> log;
    auto condition = std::make_shared<FakeNode>("condition", &log);
    RepeatUntil loop(condition);
    auto children = AddChildren(loop, 2, &log);
    // Copies the log at the moment of the report, so the comparison also proves that the stops
    // came before the parent was told.
    std::vector<std::string> atReport;
    loop.Execute([&](NodeStatus status) {
        EXPECT_EQ(status, kSuccess);
        atReport = log;
    });

    // Two children and three successes give the order 1, 2, 1, 2: after the last child the loop
    // returns to the first. Child 2 is in its second run when the condition answers.
    children[0]->Complete(kSuccess);
    children[1]->Complete(kSuccess);
    children[0]->Complete(kSuccess);
    condition->Complete(kSuccess);

    // The ending stops the condition first, although it has just answered, and then the children
    // in order, including child 1, which was not running.
    const std::vector<std::string> expected = {
        "execute condition", "execute 1",      "execute 2", "execute 1",
        "execute 2",         "stop condition", "stop 1",    "stop 2"};
    EXPECT_EQ(atReport, expected);
}

TEST(RepeatUntilTest, LateChildResultAfterTheEndChangesNothing) {
    auto condition = std::make_shared<FakeNode>();
    RepeatUntil loop(condition);
    auto children = AddChildren(loop, 1);
    Reports reports;

    loop.Execute(reports.Callback());
    condition->Complete(kFailure);
    // Calling the kept callback directly bypasses Complete, which does nothing after a stop. With
    // a single child, an accepted success would run that same child again, so an execute count of
    // 1 shows it was ignored.
    children[0]->received.back()(kSuccess);  // a child that ignored its Stop

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(children[0]->executeCount, 1);
}

TEST(RepeatUntilTest, LoopWithoutChildrenOnlyWaitsForItsCondition) {
    auto condition = std::make_shared<FakeNode>();
    RepeatUntil loop(condition);
    Reports reports;

    // Execute has to return with the loop still pending; cycling through an empty child list would
    // never end.
    loop.Execute(reports.Callback());
    EXPECT_EQ(reports.count, 0);
    condition->Complete(kSuccess);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kSuccess);
}

TEST(RepeatUntilTest, ReExecutedFromItsOwnCallbackStartsTheNewRunOnce) {
    auto condition = std::make_shared<FakeNode>();
    condition->immediate = kSuccess;
    RepeatUntil loop(condition);
    auto children = AddChildren(loop, 1);
    Reports second;

    // The condition answers inside the first Execute, and the callback starts a second run before
    // that call has returned. When the outer call resumes, it must notice that its run is over;
    // otherwise it would start the child a second time.
    loop.Execute([&](NodeStatus) {
        condition->immediate.reset();
        loop.Execute(second.Callback());
    });

    EXPECT_EQ(children[0]->executeCount, 1);
    EXPECT_TRUE(condition->IsRunning());
    EXPECT_EQ(second.count, 0);
}

TEST(ParallelNodeTest, RaceIsDecidedByTheFirstChildToReport) {
    // The argument is the number of results that decides the node: with 1 the first answer settles
    // it, success or failure, and with 0 it waits for all children.
    ParallelNode race(1);
    auto children = AddChildren(race, 2);
    Reports reports;

    race.Execute(reports.Callback());
    children[1]->Complete(kFailure);

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kFailure);
    // The losing child was still running and has to be stopped, or it would go on working for a
    // race already decided.
    EXPECT_EQ(children[0]->stopCount, 1);
    EXPECT_FALSE(children[0]->IsRunning());
}

TEST(ParallelNodeTest, WaitsForAllChildrenAndSucceedsOnlyWhenAllDid) {
    struct Case {
        NodeStatus third;
        NodeStatus expected;
    };
    // The runs differ only in the last answer: three successes give success, while two successes
    // and a failure give failure.
    for (const Case& c : {Case{kSuccess, kSuccess}, Case{kFailure, kFailure}}) {
        ParallelNode all(0);
        auto children = AddChildren(all, 3);
        Reports reports;

        all.Execute(reports.Callback());
        children[0]->Complete(kSuccess);
        children[1]->Complete(kSuccess);
        // Two answers out of three are not enough for a report.
        EXPECT_EQ(reports.count, 0);
        children[2]->Complete(c.third);

        EXPECT_EQ(reports.count, 1);
        EXPECT_EQ(reports.last, c.expected);
    }
}

TEST(ParallelNodeTest, ChildAnsweringInsideExecuteFinishesTheRaceBeforeLaterChildrenStart) {
    ParallelNode race(1);
    auto children = AddChildren(race, 2);
    // The first child decides the race while Execute is still starting children, so the start loop
    // must break off before the second one.
    children[0]->immediate = kSuccess;
    Reports reports;

    race.Execute(reports.Callback());

    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(reports.last, kSuccess);
    EXPECT_EQ(children[1]->executeCount, 0);
    EXPECT_EQ(children[0]->stopCount, 1);
    // Stopping covers all children, so a node has to accept Stop without ever having been
    // executed.
    EXPECT_EQ(children[1]->stopCount, 1);
}

TEST(ParallelNodeTest, WithoutChildrenNeverReports) {
    ParallelNode node(1);
    Reports reports;

    // No child can ever answer, so the node stays pending, unlike an empty sequence or selector,
    // which reports at once.
    node.Execute(reports.Callback());

    EXPECT_EQ(reports.count, 0);
}

TEST(ParallelNodeTest, ReportsOnceEvenWhenAnotherChildReportsDuringItsCallback) {
    ParallelNode race(1);
    auto children = AddChildren(race, 2);
    int reports = 0;

    // The report goes out before the other children are stopped, so this completion re-enters the
    // race in the middle of its own report and must not cause another.
    race.Execute([&](NodeStatus) {
        ++reports;
        children[1]->Complete(kSuccess);  // still running: the race stops it only afterwards
    });
    children[0]->Complete(kSuccess);

    EXPECT_EQ(reports, 1);
}

TEST(ParallelNodeTest, ReExecutedFromItsOwnCallbackKeepsTheNewRunsChildrenRunning) {
    ParallelNode race(1);
    auto children = AddChildren(race, 2);
    Reports second;
    bool first = true;

    race.Execute([&](NodeStatus) {
        // The guard limits the test to one re-execution even if the callback were wrongly called
        // again.
        if (std::exchange(first, false)) {
            race.Execute(second.Callback());
        }
    });
    children[0]->Complete(kSuccess);

    // The race normally stops its children after reporting. Here the callback has already started
    // them for a new run, so the cleanup of the old run has to leave them alone.
    EXPECT_TRUE(children[0]->IsRunning());
    EXPECT_TRUE(children[1]->IsRunning());
    children[1]->Complete(kFailure);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(second.last, kFailure);
}

// Every structural node: silent after Stop even when a child reports for the stopped run, and a
// new Execute starts a fresh run that reports exactly once.
TEST(StructuralNodeContractTest, SilentAfterStopAndOneReportPerRun) {
    struct Kind {
        const char* name;
        std::function<std::shared_ptr<StructuralNode>()> make;
    };
    // The conditions are picked so that the child starts inside Execute: SequenceIf needs one that
    // answers success at once, while RepeatUntil needs a pending one, since an answer would end
    // the loop before its first child.
    auto pendingCondition = [] { return std::make_shared<FakeNode>(); };
    auto trueCondition = [] {
        auto condition = std::make_shared<FakeNode>();
        condition->immediate = kSuccess;
        return condition;
    };
    const std::vector<Kind> kinds = {
        {"Sequence", [] { return std::make_shared<SequenceNode>(); }},
        {"Selector", [] { return std::make_shared<SelectorNode>(); }},
        {"SequenceIf", [&] { return std::make_shared<SequenceIfNode>(trueCondition()); }},
        {"RepeatUntil", [&] { return std::make_shared<RepeatUntil>(pendingCondition()); }},
        {"Parallel", [] { return std::make_shared<ParallelNode>(0); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto node = kind.make();
        auto child = std::make_shared<FakeNode>();
        node->AddChild(child);
        Reports reports;

        node->Execute(reports.Callback());
        node->Stop();
        // Plays a child that answers after the node was stopped, through the callback it was given
        // for that run.
        child->received.back()(kSuccess);
        EXPECT_EQ(reports.count, 0);

        node->Execute(reports.Callback());
        // With a single child, a failure ends a run of each of these kinds, whereas a success
        // would only send RepeatUntil round again.
        child->Complete(kFailure);
        // The oldest callback belongs to the stopped first run, so this late answer must not add
        // to the one report of the second run.
        child->received.front()(kFailure);
        EXPECT_EQ(reports.count, 1);
        EXPECT_EQ(reports.last, kFailure);
    }
}

}  // namespace
}  // namespace corvalla::actors::behaviour_tree
