/*
 * Holds a group back until a spot for it exists or its patience runs out. The actor's state, its
 * modifier and the resolver are passed in through the factory for each node, while the scheduler
 * is a container dependency. Execute starts the wait, and Stop ends the run without the quit
 * reaction.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/interactions/IInteractionResolver.h"

namespace corvalla::actors::nodes {

// Waits, without claiming, until the finder has a spot for the group: asks at once, then every
// 0.5 s, and gives up after the actor's patience (showing LostPatienceInQueue, failing).
class AwaitRequestInteractNode final : public ActionNode {
public:
    // Apart from scheduler lag, this is also the longest a free spot can go unnoticed.
    static constexpr double kPollingIntervalSeconds = 0.5;

    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<std::shared_ptr<world::interactions::IInteractionResolver>>,
                                            platform::rx::IScheduler>;
    AwaitRequestInteractNode(std::shared_ptr<state::IActorStateProvider> actorState,
                             std::shared_ptr<state::IActorStateModifier> actorModifier,
                             std::shared_ptr<world::interactions::IInteractionResolver> resolver,
                             std::shared_ptr<platform::rx::IScheduler> scheduler);
    using Factory = platform::di::Factory<AwaitRequestInteractNode, std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>,
                                          std::shared_ptr<world::interactions::IInteractionResolver>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    // Asks with the entity count of the moment, so each poll uses the group's present size.
    bool HasSpot() const;

    // Gives the group size on each check, but the patience only once per run, when the wait
    // starts.
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::interactions::IInteractionResolver> resolver_;
    // Drives both the patience timer and the polling, so the two share one clock.
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

}  // namespace corvalla::actors::nodes
