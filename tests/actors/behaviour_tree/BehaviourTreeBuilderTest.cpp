/*
 * Checks how the fluent builder turns a chain of calls into a tree, and how it refuses calls made
 * in the wrong state. Composite calls open a node, End closes the innermost open one, and Build
 * hands out the closed root and finalizes the builder. The error tests run small lambdas against a
 * new builder each time and compare the message or the parameter name, while the shape tests walk
 * the built nodes and compare pointers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/behaviour_tree/BehaviourTreeBuilder.h"
#include "actors/behaviour_tree/FakeNode.h"
#include "actors/behaviour_tree/ParallelNode.h"
#include "actors/behaviour_tree/SequenceNode.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour_tree {
namespace {

using platform::core::ArgumentNullError;
using platform::core::InvalidOperationError;
using testing::FakeNode;

std::shared_ptr<FakeNode> Leaf() {
    return std::make_shared<FakeNode>();
}

// Runs the call and returns the text of the expected error. An exception of another type passes
// through and fails the test, and a call that throws nothing gives a marker text that shows up in
// the comparison.
template <typename Error>
std::string MessageOf(const std::function<void()>& misuse) {
    try {
        misuse();
    } catch (const Error& error) {
        return error.what();
    }
    return "<no error>";
}

TEST(BehaviourTreeBuilderTest, MisuseFailsWithItsMessage) {
    struct Case {
        const char* name;
        std::function<void(BehaviourTreeBuilder&)> misuse;
        std::string message;
    };
    // The second and third cases differ by one End. With Sequence and Selector both open nothing
    // has been closed yet, so the tree counts as empty; once the Selector is closed the Sequence
    // is still open, and the message points to the forgotten End.
    const std::vector<Case> cases = {
        {"build empty", [](auto& b) { b.Build(); }, "Can't create a behaviour tree with zero nodes"},
        {"build with open nodes only", [](auto& b) { b.Sequence().Selector().Build(); },
         "Can't create a behaviour tree with zero nodes"},
        {"build with the root still open", [](auto& b) { b.Sequence().Selector().End().Build(); },
         "Cannot build tree from non-root node. Did you forget to call End()?"},
        {"unnested leaf", [](auto& b) { b.Do(Leaf()); },
         "Can't create an unnested ActionNode, it must be a leaf node."},
        {"unnested splice", [](auto& b) { b.Splice(Leaf()); },
         "Can't splice an unnested sub-tree, there must be a parent-tree."},
        {"end without open node", [](auto& b) { b.End(); }, "Stack empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BehaviourTreeBuilder builder;
        EXPECT_EQ(MessageOf<InvalidOperationError>([&] { c.misuse(builder); }), c.message);
    }
}

TEST(BehaviourTreeBuilderTest, FinalizedBuilderRefusesEveryChange) {
    // The names are pasted into the expected message, so they must match the builder's own
    // wording. The arguments are valid ones, which leaves the finalized state as the reason for
    // the refusal.
    const std::vector<std::pair<std::string, std::function<void(BehaviourTreeBuilder&)>>> operations = {
        {"Do", [](auto& b) { b.Do(Leaf()); }},
        {"Sequence", [](auto& b) { b.Sequence(); }},
        {"Selector", [](auto& b) { b.Selector(); }},
        {"Parallel", [](auto& b) { b.Parallel(1); }},
        {"SequenceIf", [](auto& b) { b.SequenceIf(Leaf()); }},
        {"RepeatUntil", [](auto& b) { b.RepeatUntil(Leaf()); }},
        {"Splice", [](auto& b) { b.Splice(Leaf()); }},
        {"End", [](auto& b) { b.End(); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        BehaviourTreeBuilder builder;
        // The shortest valid tree: an empty Sequence, closed and built, is enough to finalize the
        // builder.
        builder.Sequence().End().Build();
        EXPECT_EQ(MessageOf<InvalidOperationError>([&] { operation(builder); }),
                  "Cannot add " + name + " to finalized tree");
    }
}

TEST(BehaviourTreeBuilderTest, MissingNodesNameTheirParameter) {
    // Splice and Do get an open Sequence first, because outside a parent they are refused with
    // InvalidOperationError, which the catch below does not handle.
    const std::vector<std::pair<std::string, std::function<void(BehaviourTreeBuilder&)>>> cases = {
        {"condition", [](auto& b) { b.SequenceIf(nullptr); }},
        {"condition", [](auto& b) { b.RepeatUntil(nullptr); }},
        {"subTree", [](auto& b) { b.Sequence().Splice(nullptr); }},
        {"node", [](auto& b) { b.Sequence().Do(nullptr); }},
    };
    for (const auto& [parameter, misuse] : cases) {
        BehaviourTreeBuilder builder;
        try {
            misuse(builder);
            ADD_FAILURE() << "no error for " << parameter;
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), parameter);
        }
    }
}

TEST(BehaviourTreeBuilderTest, BuildsTheNestedShapeAndReturnsTheSameRootAgain) {
    auto enter = Leaf();
    auto watcher = Leaf();
    // A finished tree from a separate builder, later spliced in as a single child.
    auto subTree = BehaviourTreeBuilder().Sequence().Do(Leaf()).End().Build();
    auto leave = Leaf();

    BehaviourTreeBuilder builder;
    // The first End closes the Parallel, so leave becomes the third child of the Sequence. Do and
    // Splice open nothing and need no End of their own; the last End closes the root.
    builder.Sequence().Do(enter).Parallel(1).Do(watcher).Splice(subTree).End().Do(leave).End();
    auto root = builder.Build();

    auto sequence = std::dynamic_pointer_cast<SequenceNode>(root);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(sequence->Children().size(), 3u);
    EXPECT_EQ(sequence->Children()[0], enter);
    EXPECT_EQ(sequence->Children()[2], leave);
    auto race = std::dynamic_pointer_cast<ParallelNode>(sequence->Children()[1]);
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->MaxResults(), 1);
    ASSERT_EQ(race->Children().size(), 2u);
    EXPECT_EQ(race->Children()[0], watcher);
    EXPECT_EQ(race->Children()[1], subTree);
    // Build may be called again after finalizing; it returns the same root instead of throwing.
    EXPECT_EQ(builder.Build(), root);
}

TEST(BehaviourTreeBuilderTest, TwoRootsInARowBuildTheOneClosedLast) {
    BehaviourTreeBuilder builder;
    // The Sequence is already closed when the Selector opens, so the Selector is a second root and
    // takes the first one's place.
    builder.Sequence().End().Selector().End();

    auto root = builder.Build();

    // The cast also gives null for a null root, so the next check is needed to tell a different
    // node from no node.
    EXPECT_EQ(std::dynamic_pointer_cast<SequenceNode>(root), nullptr);
    EXPECT_NE(root, nullptr);
}

}  // namespace
}  // namespace corvalla::actors::behaviour_tree
