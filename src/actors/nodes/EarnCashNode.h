/*
 * Turns an income item left on the actor's blackboard into a cash gain at the actor's position. An
 * earlier node must have stored the item, which may come from different sources, as only its
 * amount is used here. Execute does all the work, with no timer or subscription.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/cash_gain/ICashGainModifier.h"
#include "platform/di/Context.h"

namespace corvalla::actors::nodes {

// Pays the income stored for the actor, once: the item is consumed; nothing stored fails.
class EarnCashNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            economy::cash_gain::ICashGainModifier>;
    EarnCashNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                 std::shared_ptr<state::IActorStateProvider> actorState,
                 std::shared_ptr<economy::cash_gain::ICashGainModifier> cashGain)
        : blackboard_(std::move(blackboard)), actorState_(std::move(actorState)), cashGain_(std::move(cashGain)) {}
    using Factory = platform::di::Factory<EarnCashNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        // Consuming takes the item off the blackboard before it is paid, so running the node again
        // without a new item fails instead of paying twice.
        const auto income = blackboard_->EarnCashInteraction().Consume();
        if (!income) {
            Report(behaviour_tree::NodeStatus::Failure);
            return;
        }
        // Both the amount and the position are read at the time of payment, not when the income
        // was stored.
        cashGain_->GainCashAmount(income->IncomeAmount(), actorState_->CurrentPosition().Value());
        Report(behaviour_tree::NodeStatus::Success);
    }
    // Income not yet consumed stays on the blackboard after a stop.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<economy::cash_gain::ICashGainModifier> cashGain_;
};

}  // namespace corvalla::actors::nodes
