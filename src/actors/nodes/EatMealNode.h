/*
 * Covers two points at which a guest comes to owe money, a finished meal and a bathroom visit.
 * Both nodes leave an income item on the blackboard instead of paying it, so a later node has to
 * consume it. The meal node spans a timer and a wait for the bill, while the bathroom node
 * finishes within Execute.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/interactions/IEarnCashInteraction.h"
#include "world/kitchen/IKitchenProvider.h"

namespace corvalla::actors::nodes {

// Eats for the table's eating time, asks for the bill and waits until it is brought; then the
// kitchen's income is stored to be paid and the table is held again to be left. Stop leaves the
// held table and cancels the progress fill.
class EatMealNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            world::kitchen::IKitchenProvider, platform::rx::IScheduler>;
    EatMealNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                std::shared_ptr<state::IActorStateModifier> actorModifier,
                std::shared_ptr<world::kitchen::IKitchenProvider> kitchen,
                std::shared_ptr<platform::rx::IScheduler> scheduler)
        : blackboard_(std::move(blackboard)),
          actorModifier_(std::move(actorModifier)),
          kitchen_(std::move(kitchen)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<EatMealNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    // Second phase, entered from the eating timer with the same run id, so a run stopped while
    // eating does not ask for the bill.
    void AskForBill(RunId run);

    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    // Serves as the source of income: it is cast to IEarnCashInteraction when the bill arrives,
    // and the cast gives null if the provider does not implement that interface too.
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchen_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    // Replaced at each Execute and used by the later callbacks of that run, while the blackboard
    // keeps its own entry until the table is billed.
    std::shared_ptr<world::interactions::ITableInteractionProvider> table_;
    // True from the start of eating until its timer fires or the node is stopped. It separates
    // eating, which has a progress fill to cancel, from waiting for the bill, which has none.
    bool eating_ = false;
};

// Stores the restroom's fee to be paid by the next earn node.
class PayBathroomNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            world::bathroom::IBathroomProvider>;
    PayBathroomNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                    std::shared_ptr<world::bathroom::IBathroomProvider> bathroom)
        : blackboard_(std::move(blackboard)), bathroom_(std::move(bathroom)) {}
    using Factory = platform::di::Factory<PayBathroomNode, std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        // Stores the provider itself as the income item, not an amount, so the fee is whatever it
        // returns when the item is paid.
        blackboard_->EarnCashInteraction().Store(
            std::dynamic_pointer_cast<world::interactions::IEarnCashInteraction>(bathroom_));
        Report(behaviour_tree::NodeStatus::Success);
    }
    // A fee already stored is not withdrawn by a stop.
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<world::bathroom::IBathroomProvider> bathroom_;
};

}  // namespace corvalla::actors::nodes
