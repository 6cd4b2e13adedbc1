#pragma once

#include <memory>
#include <vector>

#include "actors/nodes/ActionNode.h"
#include "actors/pathfinding/IPathfindingAlgorithm.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "actors/waypoints/IWaypoint.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::actors::nodes {

// Walks the actor to its waypoint (or, made without one, to the waypoint stored by the node
// before it) along a path of the waypoint graph, at the actor's speed on a Catmull-Rom curve.
// An actor never placed is put on the target at once; one standing on the target succeeds at
// once. Without a target, or when no path leads there (logged at Error), the walk fails.
// Stopped, the actor stays where it got to, not walking, at the last waypoint it passed.
class GoToNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<waypoints::IWaypoint*>, pathfinding::IPathfindingAlgorithm,
                                            platform::tween::TweenRunner, foundation::logging::ILogger>;
    GoToNode(std::shared_ptr<state::IActorBlackboard> blackboard, std::shared_ptr<state::IActorStateProvider> actorState,
             std::shared_ptr<state::IActorStateModifier> actorModifier, waypoints::IWaypoint* waypoint,
             std::shared_ptr<pathfinding::IPathfindingAlgorithm> pathfinding,
             std::shared_ptr<platform::tween::TweenRunner> tweens, std::shared_ptr<foundation::logging::ILogger> logger);
    using Factory = platform::di::Factory<GoToNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>, waypoints::IWaypoint*>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    void Walk(RunId run, std::vector<waypoints::IWaypoint*> path);
    void FollowTracker();

    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    waypoints::IWaypoint* waypoint_;
    std::shared_ptr<pathfinding::IPathfindingAlgorithm> pathfinding_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::actors::nodes
