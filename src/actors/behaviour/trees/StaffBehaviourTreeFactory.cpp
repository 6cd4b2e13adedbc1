/*
 * Builds the staff trees by placing one type-specific work sub-tree inside a common frame.
 * CreateBehaviourTree stores the staff member in fields, calls Build, and clears the fields;
 * Create makes the frame and asks CreateWork for the part that differs. Work starts with
 * StartShift at the post, and EndShift ends the repeated part. Because the member travels through
 * fields, one creating call must finish before the next begins on the same factory.
 */
#include "actors/behaviour/trees/StaffBehaviourTreeFactory.h"

#include "actors/behaviour_tree/BehaviourTreeBuilder.h"

namespace corvalla::actors::behaviour::trees {

using behaviour_tree::BehaviourTreeBuilder;
using economy::staff::StaffType;
using waypoints::Interaction;
using waypoints::WorldLocation;
using NodePtr = AbstractBehaviourTreeFactory::NodePtr;

BehaviourTree AbstractStaffBehaviourTreeFactory::CreateBehaviourTree(
    std::shared_ptr<economy::staff::IStaffMemberProvider> member,
    std::shared_ptr<economy::staff::IStaffMemberModifier> memberModifier,
    std::shared_ptr<state::IActorBlackboard> blackboard, std::shared_ptr<state::IActorStateProvider> provider,
    std::shared_ptr<state::IActorStateModifier> modifier) {
    // Create has no parameters, so the member reaches the QuitEmployment leaf through this field,
    // which must be set before Build.
    StaffMemberProvider = std::move(member);
    StaffMemberModifier = std::move(memberModifier);
    auto tree = Build(std::move(blackboard), std::move(provider), std::move(modifier));
    // The leaves were given the member while the tree was built; dropping it here keeps the
    // factory from prolonging its life.
    StaffMemberProvider = nullptr;
    StaffMemberModifier = nullptr;
    return tree;
}

// The selector goes on to Exit when the race fails, and its success lets the outer sequence reach
// the walk out. For example, if the chef's Request fails, the work sequence fails, then the
// parallel; Exit runs, and GoTo follows.
NodePtr AbstractStaffBehaviourTreeFactory::Create() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Selector()
        .Parallel(1)
        .Do(nodes_->QuitEmployment->Create(StaffMemberProvider))
        .Splice(CreateWork())
        .End()
        .Do(Exit())  // a failed work step still frees the spot
        .End()
        .Do(GoTo(WorldLocation::WorldEntry))
        .End()
        .Build();
}

// The lookup happens while the tree is built, so a bundle for this type must exist by then.
NodePtr AbstractStaffBehaviourTreeFactory::StartShift(StaffType type) {
    return nodes_->StartShift->Create(staff_->AreaStaffBundlesByStaffType().at(type)->Provider());
}

NodePtr AbstractStaffBehaviourTreeFactory::EndShift(StaffType type) {
    return nodes_->EndShift->Create(staff_->AreaStaffBundlesByStaffType().at(type)->Provider());
}

// The first sequence gives its spot up again after the shift starts, and each round requests a new
// one. In a round the first GoTo leads to the pick-up spot and the second, after WaitForTable, to
// the table.
NodePtr WaiterBehaviourTreeFactory::CreateWork() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Sequence()
        .Do(Request(Interaction::FoodPickUp))
        .Do(GoTo())
        .Do(Enter())
        .Do(StartShift(StaffType::Waiter))
        .Do(Exit())
        .End()
        .RepeatUntil(EndShift(StaffType::Waiter))
        .Do(Request(Interaction::FoodPickUp))
        .Do(GoTo())
        .Do(Enter())
        .Do(WaitForTable())
        .Do(Exit())
        .Do(GoTo())
        .Do(ServeTable())
        .End()
        .End()
        .Build();
}

// Enter and Exit stand outside the loop, so the chef keeps one stove for all orders of the shift.
NodePtr ChefBehaviourTreeFactory::CreateWork() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(Request(Interaction::Cook))
        .Do(GoTo())
        .Do(Enter())
        .Do(StartShift(StaffType::Chef))
        .RepeatUntil(EndShift(StaffType::Chef))
        .Do(CookOrder())
        .End()
        .Do(Exit())
        .End()
        .Build();
}

NodePtr HostBehaviourTreeFactory::CreateWork() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(Request(Interaction::Host))
        .Do(GoTo())
        .Do(Enter())
        .Do(StartShift(StaffType::Host))
        .RepeatUntil(EndShift(StaffType::Host))
        .Do(WelcomeGuest())
        .End()
        .Do(Exit())
        .End()
        .Build();
}

// Cleaning claims no spot; the bench branch does. FindDirtyTable failing ends the loop with a
// failure, which moves the selector to the bench, where EndShift serves as a plain leaf to wait
// on. If the loop succeeds because the shift ended, the bench is skipped.
NodePtr CleanerBehaviourTreeFactory::CreateWork() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(GoTo(WorldLocation::StaffEntryCleaning))
        .Do(StartShift(StaffType::Cleaner))
        .Selector()
        .RepeatUntil(EndShift(StaffType::Cleaner))
        .Do(FindDirtyTable())
        .Do(GoTo())
        .Do(CleanTable())
        .End()
        .Sequence()
        .Do(Request(Interaction::WaitForShiftEnd))
        .Do(GoTo())
        .Do(Enter())
        .Do(EndShift(StaffType::Cleaner))
        .Do(Exit())
        .End()
        .End()
        .End()
        .Build();
}

}  // namespace corvalla::actors::behaviour::trees
