/*
 * Ends what an actor does at the spot it holds. Execute takes the spot off the blackboard, leaves
 * it, tells the actor's state that the interaction is over and reports in the same call, so there
 * is nothing to wait for.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Frees the held spot and ends the interaction; succeeds also when nothing is held.
class ExitInteractionNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>>;
    ExitInteractionNode(std::shared_ptr<state::IActorStateModifier> actorState,
                        std::shared_ptr<state::IActorBlackboard> blackboard)
        : actorState_(std::move(actorState)), blackboard_(std::move(blackboard)) {}
    using Factory = platform::di::Factory<ExitInteractionNode, std::shared_ptr<state::IActorStateModifier>,
                                          std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        // Consume empties the blackboard item, so a second run finds nothing there and does not
        // leave the same spot twice.
        if (const auto spot = blackboard_->NextInteractionProvider().Consume()) {
            spot->Leave();
            actorState_->EndInteraction();
        }
        Report(behaviour_tree::NodeStatus::Success);
    }
    // Frees no spot: that happens in Execute, and a spot still on the blackboard stays there.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorStateModifier> actorState_;
    std::shared_ptr<state::IActorBlackboard> blackboard_;
};

}  // namespace corvalla::actors::nodes
