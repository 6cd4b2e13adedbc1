#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "platform/di/Context.h"
#include "world/dining_room/IBillQueueProvider.h"
#include "world/dining_room/IWaiterQueueProvider.h"

namespace corvalla::actors::nodes {

// The waiter waits for a cooked meal to serve or, when there is none, a bill to bring; the table
// and its waypoint are stored for the walk there.
class WaitForTableNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            world::dining_room::IWaiterQueueProvider,
                                            world::dining_room::IBillQueueProvider>;
    WaitForTableNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                     std::shared_ptr<world::dining_room::IWaiterQueueProvider> waiterQueue,
                     std::shared_ptr<world::dining_room::IBillQueueProvider> billQueue)
        : blackboard_(std::move(blackboard)), waiterQueue_(std::move(waiterQueue)), billQueue_(std::move(billQueue)) {}
    using Factory = platform::di::Factory<WaitForTableNode, std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    bool TryTakeTask();

    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<world::dining_room::IWaiterQueueProvider> waiterQueue_;
    std::shared_ptr<world::dining_room::IBillQueueProvider> billQueue_;
};

// Serves a table waiting for its meal or bills one waiting for its bill; any other table is left
// as it is. Always succeeds.
class ServeTableNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>>;
    explicit ServeTableNode(std::shared_ptr<state::IActorBlackboard> blackboard) : blackboard_(std::move(blackboard)) {}
    using Factory = platform::di::Factory<ServeTableNode, std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
};

}  // namespace corvalla::actors::nodes
