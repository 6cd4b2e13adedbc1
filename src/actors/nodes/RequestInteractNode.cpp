/*
 * Two nodes that claim a spot for an actor's group and share everything but the search. Each asks
 * its resolver with the actor's entity count, goes on to Claim or ReactToFailure, and reports in
 * the same call. Claim leaves the spot and its waypoint on the blackboard, where nodes such as
 * GoToNode and ExitInteractionNode pick them up.
 */
#include "actors/nodes/RequestInteractNode.h"

#include <string>

#include "foundation/logging/LoggerExtensions.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using waypoints::Interaction;

namespace {

// Tells which kinds the actor can react to when no spot is free. A kind added to the enum falls to
// the default, and so is logged, until it is listed here.
bool HasReaction(Interaction interaction) {
    switch (interaction) {
        case Interaction::None:
        case Interaction::Table:
        case Interaction::Toilet:
        case Interaction::WashBasin:
        case Interaction::LobbyQueue:
        case Interaction::ToiletQueue:
            return true;
        default:
            return false;
    }
}

// Needs a non-null spot, which both callers check. Occupy comes first, so the spot is taken before
// later nodes can find it on the blackboard. The waypoint is stored as an item of its own because
// GoToNode consumes it, while the spot must stay held after the walk.
void Claim(state::IActorBlackboard& blackboard, const std::shared_ptr<world::interactions::IInteractionProvider>& spot) {
    spot->Occupy();
    blackboard.NextWaypoint().Store(spot->Waypoint());
    blackboard.NextInteractionProvider().Store(spot);
}

// Either shows the reaction or logs, not both; reporting the failure to the tree is left to the
// caller.
void ReactToFailure(state::IActorStateModifier& actor, foundation::logging::ILogger& logger, Interaction interaction) {
    if (HasReaction(interaction)) {
        actor.ReactToFailedInteraction(interaction);
        return;
    }
    // A kind with an empty name is logged as its number, so that the message still tells which one
    // it was: a nameless 42 appears as 42.
    const auto name = waypoints::InteractionExtensions::ToString(interaction);
    foundation::logging::LoggerExtensions::Error(
        logger, "No free {0} spot for an actor: the world holds fewer such spots than actors that use them",
        name.empty() ? std::to_string(static_cast<int>(interaction)) : std::string(name));
}

}  // namespace

RequestInteractNode::RequestInteractNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                                         std::shared_ptr<state::IActorStateProvider> actorState,
                                         std::shared_ptr<state::IActorStateModifier> actorModifier,
                                         std::shared_ptr<world::interactions::IInteractionResolver> resolver,
                                         std::shared_ptr<foundation::logging::ILogger> logger)
    : blackboard_(std::move(blackboard)),
      actorState_(std::move(actorState)),
      actorModifier_(std::move(actorModifier)),
      resolver_(std::move(resolver)),
      logger_(std::move(logger)) {}

void RequestInteractNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    std::shared_ptr<world::interactions::IInteractionProvider> spot;
    // A true result with a null spot is handled as nothing found, since Claim dereferences the
    // spot.
    if (resolver_->TryFindInteraction(actorState_->EntityCount(), spot) && spot) {
        Claim(*blackboard_, spot);
        Report(NodeStatus::Success);
        return;
    }
    // The kind comes from the resolver, as there is no spot that could tell it.
    ReactToFailure(*actorModifier_, *logger_, resolver_->Interaction());
    Report(NodeStatus::Failure);
}

RequestRandomInteractNode::RequestRandomInteractNode(
    std::shared_ptr<state::IActorBlackboard> blackboard, std::shared_ptr<state::IActorStateProvider> actorState,
    std::shared_ptr<state::IActorStateModifier> actorModifier,
    std::shared_ptr<world::interactions::IRandomInteractionResolver> resolver,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : blackboard_(std::move(blackboard)),
      actorState_(std::move(actorState)),
      actorModifier_(std::move(actorModifier)),
      resolver_(std::move(resolver)),
      logger_(std::move(logger)) {}

// Takes the same steps as RequestInteractNode::Execute on another resolver interface, so a change
// to the order of claim, reaction and report belongs in both.
void RequestRandomInteractNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    Begin(std::move(onNodeCompleted));
    std::shared_ptr<world::interactions::IInteractionProvider> spot;
    if (resolver_->TryFindRandomInteraction(actorState_->EntityCount(), spot) && spot) {
        Claim(*blackboard_, spot);
        Report(NodeStatus::Success);
        return;
    }
    ReactToFailure(*actorModifier_, *logger_, resolver_->Interaction());
    Report(NodeStatus::Failure);
}

}  // namespace corvalla::actors::nodes
