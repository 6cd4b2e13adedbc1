/*
 * Checks state machines made by StateMachineBuilder: which transitions they accept, how they
 * refuse one and what their State property publishes. A builder collects declarations and
 * settings, Build makes a machine, and To asks it for a transition that either changes the state
 * or is refused. The transition list stays shared between a builder and its machines, so what is
 * declared after Build still counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/extensions/EnumMember.h"
#include "foundation/reactive/StateMachineBuilder.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::reactive {

// Declared in a namespace of its own, as the game's enumerations are.
enum class TableInteractionState : int {
    // The first state is numbered 0, which is where a machine starts when Default is not called.
    Empty = 0,
    Occupied = 1,
    WaitingForMeal = 2,
    Served = 3,
};

constexpr auto EnumMembersOf(TableInteractionState) {
    using enum TableInteractionState;
    using Member = extensions::EnumMember<TableInteractionState>;
    // The refusal test expects these texts in the error message, so renaming one here changes what
    // that test must compare with.
    return std::array{Member{Empty, "Empty"}, Member{Occupied, "Occupied"},
                      Member{WaitingForMeal, "WaitingForMeal"}, Member{Served, "Served"}};
}

namespace {

using ::testing::ElementsAre;
using State = TableInteractionState;

// GoogleTest constructs a new fixture for every test, so the builder starts with no declared
// transitions each time.
class ReactiveStateMachineTest : public ::testing::Test {
protected:
    StateMachineBuilder<State> builder_{nullptr};
    std::vector<int> published_;
    platform::rx::DisposablePtr subscription_;
};

TEST_F(ReactiveStateMachineTest, DeclaredTransitionsDecideWhatIsAllowed) {
    struct Case {
        std::string name;
        std::function<void(StateMachineBuilder<State>&)> declare;
        State from;
        State to;
        bool allowed;
    };
    // With an empty list any transition is allowed. The first declaration turns the list into the
    // complete set of what is allowed, so even staying in the same state is then refused unless
    // declared, while AllowFromAny covers the target state itself as well.
    const std::vector<Case> cases = {
        {"nothing declared: anything", [](auto&) {}, State::Empty, State::Served, true},
        {"nothing declared: the same state", [](auto&) {}, State::Empty, State::Empty, true},
        {"declared", [](auto& b) { b.Allow(State::Empty, State::Occupied); }, State::Empty, State::Occupied,
         true},
        {"not declared", [](auto& b) { b.Allow(State::Empty, State::Occupied); }, State::Empty, State::Served,
         false},
        {"self not declared", [](auto& b) { b.Allow(State::Empty, State::Occupied); }, State::Empty,
         State::Empty, false},
        {"from another state", [](auto& b) { b.Allow(State::Occupied, State::Served); }, State::Empty,
         State::Served, false},
        {"from any", [](auto& b) { b.AllowFromAny(State::Served); }, State::Occupied, State::Served, true},
        {"from any, to itself", [](auto& b) { b.AllowFromAny(State::Served); }, State::Served, State::Served,
         true},
    };
    for (const Case& c : cases) {
        // Both refusal modes run for every case: one throws, the other ignores the request. Either
        // way the state must remain where it was.
        for (bool shouldThrow : {true, false}) {
            // Declarations add up in a builder, so each run takes a new one to keep the cases
            // apart.
            StateMachineBuilder<State> builder(nullptr);
            c.declare(builder);
            auto machine = builder.Default(c.from).ThrowOnBadTransitionAttempt(shouldThrow).Build();
            if (!c.allowed && shouldThrow) {
                EXPECT_THROW(machine->To(c.to), platform::core::InvalidOperationError) << c.name;
            } else {
                EXPECT_NO_THROW(machine->To(c.to)) << c.name;
            }
            EXPECT_EQ(machine->State().Value(), c.allowed ? c.to : c.from)
                << c.name << ", throw " << shouldThrow;
        }
    }
}

TEST_F(ReactiveStateMachineTest, ARefusalNamesTheTypeAndBothStates) {
    auto machine = builder_.Allow(State::Empty, State::Occupied).Build();
    try {
        machine->To(State::Served);
        // Reached only if To did not throw; without it the test would pass silently when the
        // transition is accepted.
        FAIL() << "expected a refusal";
    } catch (const platform::core::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(),
                     "StateMachine<TableInteractionState>: Transition Empty ---> Served is not allowed");
    }
}

TEST_F(ReactiveStateMachineTest, StartsAtZeroPublishesChangesOnlyAndCompletesOnDispose) {
    auto machine = builder_.Build();
    bool completed = false;
    // Subscribing delivers the current state at once, which accounts for the leading 0. The second
    // request for Occupied changes nothing and publishes nothing.
    subscription_ = machine->State().Subscribe([this](State s) { published_.push_back(static_cast<int>(s)); },
                                               [&completed] { completed = true; });
    machine->To(State::Occupied);
    machine->To(State::Occupied);
    machine->To(State::Served);
    machine->Dispose();
    // After Dispose the request must neither throw nor publish, so the list ends with 3.
    machine->To(State::Empty);
    EXPECT_THAT(published_, ElementsAre(0, 1, 3));
    EXPECT_TRUE(completed);
}

// Machines share their builder's list: safe after the builder is gone, and later declarations
// reach machines built earlier.
TEST_F(ReactiveStateMachineTest, MachinesShareTheBuildersTransitionList) {
    std::shared_ptr<ReactiveStateMachine<State>> first;
    std::shared_ptr<ReactiveStateMachine<State>> second;
    {
        StateMachineBuilder<State> builder(nullptr);
        builder.Allow(State::Empty, State::Occupied).ThrowOnBadTransitionAttempt(false);
        first = builder.Build();
        second = builder.Build();
        // Declared after both machines were built, yet the first one needs it to get from Occupied
        // to Served.
        builder.Allow(State::Occupied, State::Served);
    }
    first->To(State::Occupied);
    first->To(State::Served);
    second->To(State::Served);  // refused: not from Empty
    EXPECT_EQ(first->State().Value(), State::Served);
    EXPECT_EQ(second->State().Value(), State::Empty);
}

}  // namespace
}  // namespace corvalla::foundation::reactive
