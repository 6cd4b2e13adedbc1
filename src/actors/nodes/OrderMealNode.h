#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Orders at the held table: the table moves to the table item and joins the kitchen queue. A
// held spot that is no table is freed and the node fails. Stop leaves the table.
class OrderMealNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>>;
    OrderMealNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                  std::shared_ptr<state::IActorStateModifier> actorModifier)
        : blackboard_(std::move(blackboard)), actorModifier_(std::move(actorModifier)) {}
    using Factory = platform::di::Factory<OrderMealNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
};

}  // namespace corvalla::actors::nodes
