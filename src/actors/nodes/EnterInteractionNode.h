#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Starts the interaction at the held spot; nothing held fails. Stop frees the held spot and
// empties the item, so an abandoned branch frees its claim once, even when it had not reached
// this node yet.
class EnterInteractionNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>>;
    EnterInteractionNode(std::shared_ptr<state::IActorStateModifier> actorState,
                         std::shared_ptr<state::IActorBlackboard> blackboard)
        : actorState_(std::move(actorState)), blackboard_(std::move(blackboard)) {}
    using Factory = platform::di::Factory<EnterInteractionNode, std::shared_ptr<state::IActorStateModifier>,
                                          std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        const auto spot = blackboard_->NextInteractionProvider().View();
        if (!spot) {
            Report(behaviour_tree::NodeStatus::Failure);
            return;
        }
        actorState_->StartInteraction(spot->Waypoint()->InteractionPoint());
        Report(behaviour_tree::NodeStatus::Success);
    }
    void Stop() override {
        EndRun();
        if (const auto spot = blackboard_->NextInteractionProvider().Consume()) {
            spot->Leave();
        }
    }

private:
    std::shared_ptr<state::IActorStateModifier> actorState_;
    std::shared_ptr<state::IActorBlackboard> blackboard_;
};

}  // namespace corvalla::actors::nodes
