#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/lobby/ILobbyQueueProvider.h"

namespace corvalla::actors::nodes {

// The host takes the oldest queued group and welcomes it for the spot's duration; with an empty
// queue it waits for the next group. A spot whose group is gone is skipped (success at once).
// Stopped while welcoming, the welcome completes at once, so no group waits for a host gone home.
class WelcomeGuestNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            world::lobby::ILobbyQueueProvider, platform::rx::IScheduler>;
    WelcomeGuestNode(std::shared_ptr<state::IActorStateModifier> actorModifier,
                     std::shared_ptr<world::lobby::ILobbyQueueProvider> lobbyQueue,
                     std::shared_ptr<platform::rx::IScheduler> scheduler)
        : actorModifier_(std::move(actorModifier)), lobbyQueue_(std::move(lobbyQueue)), scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<WelcomeGuestNode, std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    bool TryTakeWork(RunId run);

    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::lobby::ILobbyQueueProvider> lobbyQueue_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<world::lobby::ILobbyInteractionProvider> interaction_;
};

}  // namespace corvalla::actors::nodes
