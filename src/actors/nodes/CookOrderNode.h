#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/dining_room/IKitchenQueueProvider.h"
#include "world/dining_room/IWaiterQueueProvider.h"
#include "world/kitchen/IKitchenProvider.h"

namespace corvalla::actors::nodes {

// The chef takes the oldest order (or waits for one) and cooks it for the kitchen's cooking time;
// the meal then goes to the waiters, unless its table no longer waits for it (its group left).
// Stopped while cooking, the order is dropped.
class CookOrderNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                                            world::kitchen::IKitchenProvider, world::dining_room::IKitchenQueueProvider,
                                            world::dining_room::IWaiterQueueProvider, platform::rx::IScheduler>;
    CookOrderNode(std::shared_ptr<state::IActorStateModifier> actorModifier,
                  std::shared_ptr<world::kitchen::IKitchenProvider> kitchen,
                  std::shared_ptr<world::dining_room::IKitchenQueueProvider> kitchenQueue,
                  std::shared_ptr<world::dining_room::IWaiterQueueProvider> waiterQueue,
                  std::shared_ptr<platform::rx::IScheduler> scheduler)
        : actorModifier_(std::move(actorModifier)),
          kitchen_(std::move(kitchen)),
          kitchenQueue_(std::move(kitchenQueue)),
          waiterQueue_(std::move(waiterQueue)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<CookOrderNode, std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    bool TryTakeOrder(RunId run);

    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::kitchen::IKitchenProvider> kitchen_;
    std::shared_ptr<world::dining_room::IKitchenQueueProvider> kitchenQueue_;
    std::shared_ptr<world::dining_room::IWaiterQueueProvider> waiterQueue_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    bool cooking_ = false;
};

}  // namespace corvalla::actors::nodes
