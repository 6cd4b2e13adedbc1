/*
 * Pays a table's income while its meal cooks and reports success once the table is served. Execute
 * starts two subscriptions, a timer and the table's state, which share chunksPaid_: the timer
 * advances it, and serving uses it to work out the rest.
 */
#include "actors/nodes/WaitForMealNode.h"

#include <chrono>
#include <cstdint>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "world/interactions/IEarnCashInteraction.h"

namespace corvalla::actors::nodes {

using behaviour_tree::NodeStatus;
using world::interactions::TableInteractionState;

void WaitForMealNode::PayChunks(int chunks) {
    const auto income = std::dynamic_pointer_cast<world::interactions::IEarnCashInteraction>(table_);
    // A table that earns no cash gives 0; with an income of 40, a chunk is 10 and two chunks are
    // 20.
    const double chunk = income ? income->IncomeAmount() * 0.25 : 0.0;
    cashGain_->GainCashAmount(chunk * chunks, actorState_->CurrentPosition().Value());
}

void WaitForMealNode::Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) {
    const RunId run = Begin(std::move(onNodeCompleted));
    table_ = blackboard_->TableInteractionProvider().View();
    if (!table_) {
        Report(NodeStatus::Failure);
        return;
    }
    chunksPaid_ = 0;
    const double period = kitchen_->DurationSeconds() * 0.25;
    auto wait = std::make_shared<platform::rx::CompositeDisposable>();
    wait->Add(platform::rx::Interval(std::chrono::duration<double>(period), scheduler_)
                  .Subscribe([this, run](std::int64_t) {
                      if (!IsCurrent(run)) {
                          return;
                      }
                      // Ticks go on while the table waits, so the count may pass four; the fifth
                      // tick pays nothing.
                      ++chunksPaid_;
                      if (chunksPaid_ <= ChunksCount) {
                          PayChunks(1);
                      }
                  }));
    wait->Add(table_->State().Subscribe([this, run](TableInteractionState state) {
        if (state != TableInteractionState::Served || !IsCurrent(run)) {
            return;
        }
        // Served after one tick, three chunks are still owed.
        if (chunksPaid_ < ChunksCount) {
            PayChunks(ChunksCount - chunksPaid_);
        }
        Report(NodeStatus::Success);
    }));
    Hold(run, wait);
}

}  // namespace corvalla::actors::nodes
