/*
 * Writes out the guest visits as node trees, an ordinary one and a tutorial one, both leading
 * through lobby, table and restroom and ending with a walk to the world entry. Lobby, table and
 * restroom are built as separate subtrees and spliced into the main one. A failure among them
 * reaches the selector around them, whose second child, Exit, is then tried before the walk out.
 * The nodes are made during Create, so delays and chances from behaviourData_ are read once for
 * each built tree.
 */
#include "actors/behaviour/trees/CustomerBehaviourTreeFactory.h"

#include "actors/behaviour_tree/BehaviourTreeBuilder.h"

namespace corvalla::actors::behaviour::trees {

using behaviour_tree::BehaviourTreeBuilder;
using presentation::tutorials::TutorialEvent;
using presentation::tutorials::TutorialType;
using waypoints::Interaction;
using waypoints::WorldLocation;
using NodePtr = AbstractBehaviourTreeFactory::NodePtr;

// The tutorial is fixed to StartGameTutorial and looked up while the tree is built; only the step
// number varies between uses.
NodePtr AbstractCustomerBehaviourTreeFactory::AwaitTutorialStep(int step) {
    return nodes_->AwaitTutorialStep->Create(TutorialCollectionProvider->Item(TutorialType::StartGameTutorial), step);
}

// The guest stays in the toilet queue while AwaitRequest(Toilet) runs, and Exit leaves the queue
// before Request(Toilet) begins the visit proper. Payment happens at the wash basin, ahead of the
// Exit from it.
NodePtr AbstractCustomerBehaviourTreeFactory::RestroomVisit() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(Request(Interaction::ToiletQueue))
        .Do(GoTo())
        .Do(Enter())
        .Do(AwaitRequest(Interaction::Toilet))
        .Do(Exit())
        .Do(Request(Interaction::Toilet))
        .Do(GoTo())
        .Do(Enter())
        .Do(WaitInteraction())
        .Do(Exit())
        .Do(Request(Interaction::WashBasin))
        .Do(GoTo())
        .Do(Enter())
        .Do(WaitInteraction())
        .Do(PayBathroom())
        .Do(Earn())
        .Do(Exit())
        .End()
        .Build();
}

NodePtr CustomerBehaviourTreeFactory::Create() {
    const auto lobby = BehaviourTreeBuilder()
                           .Sequence()
                           .Do(Request(Interaction::LobbyQueue))
                           .Do(GoTo())
                           .Do(Enter())
                           .Do(WaitForLobby())
                           .Do(WaitForHost())
                           .Do(Exit())
                           .End()
                           .Build();
    const auto table = BehaviourTreeBuilder()
                           .Sequence()
                           .Do(Request(Interaction::Table))
                           .Do(Earn())
                           .Do(GoTo())
                           .Do(Enter())
                           .Do(OrderMeal())
                           .Do(WaitForMeal())
                           .Do(EatMeal())
                           .Do(Earn())
                           .Do(Wait(behaviourData_->PostBillDelaySeconds(), -1))
                           .Do(Exit())
                           .End()
                           .Build();
    // The area check encloses the random draw, so the draw comes second and the visit is guarded
    // by both. The two End calls close the two SequenceIf blocks; the spliced visit has already
    // closed its own sequence.
    const auto restroom = BehaviourTreeBuilder()
                              .SequenceIf(AssertUnlocked(world::AreaType::Bathroom))
                              .SequenceIf(DecideRandom(behaviourData_->ToiletDecisionSuccessChance()))
                              .Splice(RestroomVisit())
                              .End()
                              .End()
                              .Build();
    // After the splices, the End calls close in turn the visit sequence, the selector, the
    // parallel and the root. The last GoTo is therefore a child of the root: it comes after the
    // parallel block and is not part of what EndBusiness runs beside.
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(EnterWorld(WorldLocation::WorldEntry))
        .Parallel(1)
        .Do(EndBusiness())
        .Selector()
        .Sequence()
        .Splice(lobby)
        .Splice(table)
        .Splice(restroom)
        .End()
        .Do(Exit())
        .End()
        .End()
        .Do(GoTo(WorldLocation::WorldEntry))
        .End()
        .Build();
}

// Follows the ordinary route but waits for tutorial step 3 before the lobby, 4 inside it, 6 at the
// table and 33 before leaving the table. It has no EnterWorld and no EndBusiness branch, and the
// restroom visit is spliced in without the area check or the random draw.
NodePtr TutorialCustomerBehaviourTreeFactory::Create() {
    const auto lobby = BehaviourTreeBuilder()
                           .Sequence()
                           .Do(Request(Interaction::LobbyQueue))
                           .Do(GoTo())
                           .Do(Notify(TutorialEvent::CustomerAtEntrance))
                           .Do(Enter())
                           .Do(AwaitTutorialStep(4))
                           .Do(WaitForLobby())
                           .Do(WaitForHost())
                           .Do(Exit())
                           .End()
                           .Build();
    const auto table = BehaviourTreeBuilder()
                           .Sequence()
                           .Do(Request(Interaction::Table))
                           .Do(Notify(TutorialEvent::CustomerThroughLobby))
                           .Do(Earn())
                           .Do(GoTo())
                           .Do(Enter())
                           .Do(AwaitTutorialStep(6))
                           .Do(Wait(0.2, -1))
                           .Do(Notify(TutorialEvent::CustomerAtTable))
                           .Do(OrderMeal())
                           .Do(WaitForMeal())
                           .Do(EatMeal())
                           .Do(Earn())
                           .Do(Wait(behaviourData_->PostBillDelaySeconds(), -1))
                           .Do(AwaitTutorialStep(33))
                           .Do(Exit())
                           .End()
                           .Build();
    return BehaviourTreeBuilder()
        .Sequence()
        .Selector()
        .Sequence()
        .Do(AwaitTutorialStep(3))
        .Splice(lobby)
        .Splice(table)
        .Splice(RestroomVisit())
        .End()
        .Do(Exit())
        .End()
        .Do(GoTo(WorldLocation::WorldEntry))
        .End()
        .Build();
}

}  // namespace corvalla::actors::behaviour::trees
