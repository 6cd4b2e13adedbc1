/*
 * Declares two behaviour tree actions that reserve an interaction spot for an actor; they differ
 * in the resolver they are given. The blackboard carries a claimed spot and its waypoint to the
 * nodes that run next, the state provider gives the number of entities to find room for, and the
 * modifier shows a failed attempt. Both decide within Execute and have nothing to wait for, but
 * the claim itself lasts beyond the run.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "world/interactions/IInteractionResolver.h"
#include "world/interactions/IRandomInteractionResolver.h"

namespace corvalla::actors::nodes {

// Claims a free spot of the finder's kind for the group and stores it and its waypoint. No free
// spot: a guest shows the failure reaction of the kind; a staff, manager or VIP kind has none,
// so the failure is logged at Error instead. Either way the node fails.
class RequestInteractNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<std::shared_ptr<world::interactions::IInteractionResolver>>,
                                            foundation::logging::ILogger>;
    // The factory type names the four parameters before the logger, so its caller picks the actor
    // and, through the resolver, the kind of spot.
    RequestInteractNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                        std::shared_ptr<state::IActorStateProvider> actorState,
                        std::shared_ptr<state::IActorStateModifier> actorModifier,
                        std::shared_ptr<world::interactions::IInteractionResolver> resolver,
                        std::shared_ptr<foundation::logging::ILogger> logger);
    using Factory = platform::di::Factory<RequestInteractNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>,
                                          std::shared_ptr<world::interactions::IInteractionResolver>>;

    // Reports before it returns. After a success the spot is occupied, and a later node has to
    // leave it, as ExitInteractionNode does.
    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // Does not free a claimed spot: it belongs to whichever node consumes it from the blackboard.
    void Stop() override { EndRun(); }

private:
    // Written on success only; a failed search leaves the items as they were. It must be the same
    // blackboard that the following nodes read.
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    // Read for the entity count that the search takes.
    std::shared_ptr<state::IActorStateProvider> actorState_;
    // Used on failure only, for kinds that have a reaction.
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    // Gives the spot or, when none is found, the kind for which the failure is shown or logged.
    std::shared_ptr<world::interactions::IInteractionResolver> resolver_;
    // Used only for a failure of a kind without a reaction.
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

// As RequestInteractNode, with a free spot drawn at random.
class RequestRandomInteractNode final : public ActionNode {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                           platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                           platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                           platform::di::Arg<std::shared_ptr<world::interactions::IRandomInteractionResolver>>,
                           foundation::logging::ILogger>;
    // The resolver's type is the one difference from the constructor above, and likewise between
    // the two factories.
    RequestRandomInteractNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                              std::shared_ptr<state::IActorStateProvider> actorState,
                              std::shared_ptr<state::IActorStateModifier> actorModifier,
                              std::shared_ptr<world::interactions::IRandomInteractionResolver> resolver,
                              std::shared_ptr<foundation::logging::ILogger> logger);
    using Factory = platform::di::Factory<RequestRandomInteractNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>,
                                          std::shared_ptr<world::interactions::IRandomInteractionResolver>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // As above, a claimed spot stays occupied.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    // Asked once in each Execute, so a new run searches again and does not reuse an earlier spot.
    std::shared_ptr<world::interactions::IRandomInteractionResolver> resolver_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::actors::nodes
