/*
 * Moves an actor along waypoints by letting a tween drive a tracker object and copying the
 * tracker's position to the actor as the tween updates. Execute settles the target, answers the
 * cases that need no walk and otherwise asks the pathfinder. Walk sets up the tween and its
 * callbacks, and FollowTracker carries position and facing over to the actor's state. The run id
 * from Begin goes into the callbacks that touch the actor, so those of an earlier run do nothing.
 */
#include "actors/nodes/GoToNode.h"

#include "foundation/extensions/VectorExtensions.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/rx/Disposable.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using platform::core::Vector3;

namespace {

// Closer than 0.00001 world units counts as standing there.
constexpr float kStandingThresholdSquared = 1e-10f;
// Below this offset the facing is kept: a direction of (almost) nothing faces nowhere.
constexpr float kFacingThresholdSquared = 1e-10f;

}  // namespace

GoToNode::GoToNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                   std::shared_ptr<state::IActorStateProvider> actorState,
                   std::shared_ptr<state::IActorStateModifier> actorModifier, waypoints::IWaypoint* waypoint,
                   std::shared_ptr<pathfinding::IPathfindingAlgorithm> pathfinding,
                   std::shared_ptr<platform::tween::TweenRunner> tweens,
                   std::shared_ptr<foundation::logging::ILogger> logger)
    : blackboard_(std::move(blackboard)),
      actorState_(std::move(actorState)),
      actorModifier_(std::move(actorModifier)),
      waypoint_(waypoint),
      pathfinding_(std::move(pathfinding)),
      tweens_(std::move(tweens)),
      logger_(std::move(logger)) {}

void GoToNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    // The node's own waypoint wins, and a stored one then stays unconsumed on the blackboard.
    waypoints::IWaypoint* target = waypoint_ != nullptr ? waypoint_ : blackboard_->NextWaypoint().Consume();
    if (target == nullptr) {
        Report(NodeStatus::Failure);
        return;
    }
    waypoints::IWaypoint* start = actorState_->CurrentWaypoint().Value();
    // Without a current waypoint a path has no start, so the actor is set on the target directly.
    if (start == nullptr) {
        actorModifier_->SetCurrentWaypoint(target);
        actorModifier_->SetCurrentPosition(target->Position());
        Report(NodeStatus::Success);
        return;
    }
    // Compares squared lengths, which needs no square root: an offset of 0.000005 gives 2.5e-11,
    // below 1e-10, and counts as standing there.
    const bool standsOnTarget =
        (target->Position() - actorState_->CurrentPosition().Value()).SqrMagnitude() < kStandingThresholdSquared;
    if (standsOnTarget) {
        // Left where it stands, at the waypoint it stands on.
        Report(NodeStatus::Success);
        return;
    }
    // The offset was ruled out as tiny above, so the actor is away from its own waypoint; a path
    // of one point is enough and the pathfinder is not asked.
    if (target == start) {
        // Stopped on its way from here: walk back onto it from where it stands.
        Walk(run, {target});
        return;
    }
    pathfinding::PathPtr path;
    // A null path counts as not found even when the call returns true, since it is dereferenced
    // below.
    if (!pathfinding_->TryFindPath(start, target, path) || !path) {
        foundation::logging::LoggerExtensions::Error(
            *logger_, "An actor finds no path from the waypoint at ({0}, {1}) to the one at ({2}, {3})",
            start->Position().x, start->Position().y, target->Position().x, target->Position().y);
        Report(NodeStatus::Failure);
        return;
    }
    Walk(run, path->Waypoints());
}

// Needs a path of at least one waypoint, because path.back() is read for the completion callback.
void GoToNode::Walk(RunId run, std::vector<waypoints::IWaypoint*> path) {
    const auto tracker = actorState_->LookAheadTracker();
    if (!tracker) {
        Report(NodeStatus::Failure);
        return;
    }
    // The tween reads its position from the tracker, so the tracker must first stand where the
    // actor stands, or the walk would begin elsewhere.
    tracker->SetWorldPosition(actorState_->CurrentPosition().Value());
    std::vector<Vector3> positions;
    positions.reserve(path.size());
    for (const auto* waypoint : path) {
        positions.push_back(waypoint->Position());
    }
    // Weak, so that the tween's callbacks do not keep the tracker alive; once it is gone, the
    // getter gives a default vector and the setter does nothing.
    std::weak_ptr<platform::engine::SceneObject> weakTracker = tracker;
    auto tween = tweens_->Path(
        [weakTracker] {
            const auto t = weakTracker.lock();
            return t ? t->WorldPosition() : Vector3{};
        },
        [weakTracker](Vector3 position) {
            if (const auto t = weakTracker.lock()) {
                t->SetWorldPosition(position);
            }
        },
        std::move(positions), actorState_->MoveSpeed());
    tween->OnStart([this, run] {
        if (IsCurrent(run)) {
            actorModifier_->SetIsInTransit(true);
        }
    });
    tween->OnUpdate([this, run] {
        if (IsCurrent(run)) {
            FollowTracker();
        }
    });
    tween->OnWaypoint([this, run, path](int index) {
        // Index i stands for path[i - 1]: with three waypoints, index 1 sets path[0] and index 3
        // sets path[2], while 0 and 4 are passed over.
        if (IsCurrent(run) && index >= 1 && index <= static_cast<int>(path.size())) {
            actorModifier_->SetCurrentWaypoint(path[static_cast<std::size_t>(index - 1)]);
        }
    });
    tween->OnComplete([this, run, last = path.back()] {
        if (!IsCurrent(run)) {
            return;
        }
        // A last copy brings the actor to the tracker's final position. Report comes after all
        // state changes, so that the tree goes on with a settled actor.
        FollowTracker();
        actorModifier_->SetIsInTransit(false);
        actorModifier_->SetCurrentWaypoint(last);
        Report(NodeStatus::Success);
    });
    std::weak_ptr<platform::tween::PathTween> weakTween = tween;
    // Disposing this kills a tween that is still active; the weak pointer keeps the disposable
    // from prolonging the tween's life.
    Hold(run, platform::rx::Disposable::Create([weakTween] {
        if (const auto t = weakTween.lock(); t && t->IsActive()) {
            t->Kill(false);
        }
    }));
}

void GoToNode::FollowTracker() {
    const auto tracker = actorState_->LookAheadTracker();
    if (!tracker) {
        return;
    }
    const Vector3 target = tracker->WorldPosition();
    // Taken before the position is written below, or the offset would come out as zero and the
    // facing would be kept.
    const Vector3 direction = target - actorState_->CurrentPosition().Value();
    if (direction.SqrMagnitude() >= kFacingThresholdSquared) {
        actorModifier_->SetFacingDirection(foundation::extensions::VectorExtensions::ToFacingDirection(direction));
    }
    actorModifier_->SetCurrentPosition(target);
}

void GoToNode::Stop() {
    // Read before EndRun ends the run, so that the transit flag is cleared here only when a run
    // was cut short.
    const bool walking = IsRunning();
    EndRun();
    if (walking) {
        actorModifier_->SetIsInTransit(false);
    }
}

}  // namespace corvalla::actors::nodes
