/*
 * Pairs a timed payout with the wait for a table to be served. Execute takes the table from the
 * blackboard, starts the count afresh and lets timer ticks and the table's state drive PayChunks
 * until serving ends the wait. The table and the count are members because both callbacks need
 * them, and they belong to the current run, so one node instance handles one wait at a time.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/cash_gain/ICashGainModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/kitchen/IKitchenProvider.h"

namespace corvalla::actors::nodes {

// Waits until the table is served, paying the table's income in four chunks, one per quarter of
// the kitchen's cooking time from the order; what is unpaid at serving is paid at once. Stopped,
// the rest is not paid.
class WaitForMealNode final : public ActionNode {
public:
    // Tied to the factor 0.25 used for both chunk and period in Execute and PayChunks: 4 * 0.25 is
    // the whole income, so they must change together.
    static constexpr int ChunksCount = 4;

    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateProvider>>,
                                            platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            economy::cash_gain::ICashGainModifier, world::kitchen::IKitchenProvider,
                                            platform::rx::IScheduler>;
    WaitForMealNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                    std::shared_ptr<state::IActorStateProvider> actorState,
                    std::shared_ptr<state::IActorStateModifier> actorModifier,
                    std::shared_ptr<economy::cash_gain::ICashGainModifier> cashGain,
                    std::shared_ptr<world::kitchen::IKitchenProvider> kitchen,
                    std::shared_ptr<platform::rx::IScheduler> scheduler)
        : blackboard_(std::move(blackboard)),
          actorState_(std::move(actorState)),
          actorModifier_(std::move(actorModifier)),
          cashGain_(std::move(cashGain)),
          kitchen_(std::move(kitchen)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<WaitForMealNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateProvider>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    // Pays the given number of quarters as one gain at the actor's current position; it reads
    // table_, so Execute sets that first.
    void PayChunks(int chunks);

    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateProvider> actorState_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<economy::cash_gain::ICashGainModifier> cashGain_;
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchen_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<world::interactions::ITableInteractionProvider> table_;
    // Counts timer ticks rather than payments, so it can exceed ChunksCount; Execute resets it
    // before subscribing, or a second run would pay too little.
    int chunksPaid_ = 0;
};

}  // namespace corvalla::actors::nodes
