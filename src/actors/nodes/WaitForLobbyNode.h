#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/lobby/ILobbyProvider.h"
#include "world/lobby/ILobbyQueueProvider.h"

namespace corvalla::actors::nodes {

// Queues the held lobby spot and waits for a host to start the welcome, at most the group's
// patience (then LostPatienceInQueue, the spot leaves the queue, failure). Stop frees the spot.
class WaitForLobbyNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            world::lobby::ILobbyQueueProvider, platform::rx::IScheduler>;
    WaitForLobbyNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                     std::shared_ptr<state::IActorStateProvider> actorState,
                     std::shared_ptr<state::IActorStateModifier> actorModifier,
                     std::shared_ptr<world::lobby::ILobbyQueueProvider> lobbyQueue,
                     std::shared_ptr<platform::rx::IScheduler> scheduler)
        : blackboard_(std::move(blackboard)),
          actorState_(std::move(actorState)),
          actorModifier_(std::move(actorModifier)),
          lobbyQueue_(std::move(lobbyQueue)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<WaitForLobbyNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::lobby::ILobbyQueueProvider> lobbyQueue_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
};

// Waits for the host to complete the welcome of the held lobby spot, then stores the lobby's
// income to be paid when the group claims its table. Stop frees the spot.
class WaitForHostNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            world::lobby::ILobbyProvider>;
    WaitForHostNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                    std::shared_ptr<world::lobby::ILobbyProvider> lobby)
        : blackboard_(std::move(blackboard)), lobby_(std::move(lobby)) {}
    using Factory = platform::di::Factory<WaitForHostNode, std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<world::lobby::ILobbyProvider> lobby_;
};

}  // namespace corvalla::actors::nodes
