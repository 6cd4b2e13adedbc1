/*
 * Declares a behaviour tree action that brings an actor into the world. It reads the actor's state
 * through one interface and changes it through another, and takes the frame source on which its
 * delayed report runs. Execute starts a run and Stop ends it.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "actors/waypoints/IWaypoint.h"
#include "platform/di/Context.h"
#include "platform/rx/IFrameSource.h"

namespace corvalla::actors::nodes {

// Places an actor that stands nowhere on the given waypoint, then succeeds on the next frame. An
// actor placed already stays where it is.
class EnterWorldNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<waypoints::IWaypoint*>, platform::rx::IFrameSource>;
    // The parameters stand in the order of Dependencies; the factory type names the first three,
    // those marked Arg, and not the frame source.
    EnterWorldNode(std::shared_ptr<state::IActorStateProvider> actorState,
                   std::shared_ptr<state::IActorStateModifier> actorModifier, waypoints::IWaypoint* waypoint,
                   std::shared_ptr<platform::rx::IFrameSource> frames)
        : actorState_(std::move(actorState)),
          actorModifier_(std::move(actorModifier)),
          waypoint_(waypoint),
          frames_(std::move(frames)) {}
    using Factory = platform::di::Factory<EnterWorldNode, std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>, waypoints::IWaypoint*>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    // Only ends the run; a spawn already made is not taken back here.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    // Raw pointer, not owned here, so the waypoint has to outlive the node's use of it. May be
    // null.
    waypoints::IWaypoint* waypoint_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
};

}  // namespace corvalla::actors::nodes
