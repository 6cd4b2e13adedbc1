/*
 * Turns the words of the authored trees into nodes by passing the current actor's state objects, a
 * waypoint, a resolver or plain values to the matching node factory. Build sets the actor, runs
 * the derived Create and clears the actor, so the operations have an actor to pass only during
 * that call. Waypoints and resolvers are looked up while the tree is being built, not while it
 * runs.
 */
#include "actors/behaviour/trees/AbstractBehaviourTreeFactory.h"

#include <utility>

namespace corvalla::actors::behaviour::trees {

using NodePtr = AbstractBehaviourTreeFactory::NodePtr;

AbstractBehaviourTreeFactory::AbstractBehaviourTreeFactory(
    std::shared_ptr<data::IActorBehaviourData> behaviourData,
    std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
    std::shared_ptr<world::interactions::IInteractionSystem> interactions, std::shared_ptr<ActionNodeFactories> nodes)
    : behaviourData_(std::move(behaviourData)),
      waypoints_(std::move(waypoints)),
      interactions_(std::move(interactions)),
      nodes_(std::move(nodes)) {}

BehaviourTree AbstractBehaviourTreeFactory::Build(std::shared_ptr<state::IActorBlackboard> blackboard,
                                                  std::shared_ptr<state::IActorStateProvider> provider,
                                                  std::shared_ptr<state::IActorStateModifier> modifier) {
    ActorBlackboard = std::move(blackboard);
    ActorStateProvider = std::move(provider);
    ActorStateModifier = std::move(modifier);
    // Create takes no arguments and its operations read the actor from the three members, so they
    // must be filled first. Clearing them afterwards keeps this shared factory from prolonging the
    // actor's lifetime.
    BehaviourTree tree{Create()};
    ActorBlackboard = nullptr;
    ActorStateProvider = nullptr;
    ActorStateModifier = nullptr;
    return tree;
}

// The waypoint is picked once, here, so a later run of the same tree uses the node made with this
// pick.
NodePtr AbstractBehaviourTreeFactory::EnterWorld(waypoints::WorldLocation location) {
    return nodes_->EnterWorld->Create(ActorStateProvider, ActorStateModifier, waypoints_->FindFreeWaypoint(location));
}

NodePtr AbstractBehaviourTreeFactory::GoTo(waypoints::WorldLocation location) {
    return nodes_->GoTo->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier,
                                waypoints_->FindFreeWaypoint(location));
}

// Passes a null waypoint, so no destination is fixed at build time; the guest trees place this
// after a Request.
NodePtr AbstractBehaviourTreeFactory::GoTo() {
    return nodes_->GoTo->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier, nullptr);
}

NodePtr AbstractBehaviourTreeFactory::Request(waypoints::Interaction interaction) {
    return nodes_->Request->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier,
                                   interactions_->GetResolver(interaction));
}

// GetRandomResolver is asked once, when the node is made, not at each execution.
NodePtr AbstractBehaviourTreeFactory::RequestRandom(waypoints::Interaction interaction) {
    return nodes_->RequestRandom->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier,
                                         interactions_->GetRandomResolver(interaction));
}

NodePtr AbstractBehaviourTreeFactory::AwaitRequest(waypoints::Interaction interaction) {
    return nodes_->AwaitRequest->Create(ActorStateProvider, ActorStateModifier, interactions_->GetResolver(interaction));
}

// Enter and Exit pass the modifier first and the blackboard second, whereas the other operations
// that pass a blackboard put it first.
NodePtr AbstractBehaviourTreeFactory::Enter() { return nodes_->Enter->Create(ActorStateModifier, ActorBlackboard); }

NodePtr AbstractBehaviourTreeFactory::Exit() { return nodes_->Exit->Create(ActorStateModifier, ActorBlackboard); }

NodePtr AbstractBehaviourTreeFactory::WaitInteraction() {
    return nodes_->WaitInteraction->Create(ActorBlackboard, ActorStateModifier);
}

NodePtr AbstractBehaviourTreeFactory::Earn() { return nodes_->Earn->Create(ActorBlackboard, ActorStateProvider); }

NodePtr AbstractBehaviourTreeFactory::Wait(double minSeconds, double maxSeconds) {
    return nodes_->WaitRandom->Create(minSeconds, maxSeconds);
}

NodePtr AbstractBehaviourTreeFactory::DecideRandom(double percent) { return nodes_->DecideRandom->Create(percent); }

NodePtr AbstractBehaviourTreeFactory::AssertUnlocked(world::AreaType area) {
    return nodes_->AssertUnlocked->Create(area);
}

}  // namespace corvalla::actors::behaviour::trees
