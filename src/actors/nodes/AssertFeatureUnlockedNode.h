/*
 * Turns a room's unlock state into a success or failure, so that a behaviour tree can branch on
 * it. The area is fixed at construction, while the state is read afresh on each Execute and no
 * subscription is kept.
 */
#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "platform/di/Context.h"
#include "world/AreaType.h"
#include "world/rooms/IRoomCollectionProvider.h"

namespace corvalla::actors::nodes {

// Succeeds when the area's room is unlocked now, else fails.
class AssertFeatureUnlockedNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<world::AreaType>, world::rooms::IRoomCollectionProvider>;
    AssertFeatureUnlockedNode(world::AreaType areaType, std::shared_ptr<world::rooms::IRoomCollectionProvider> rooms)
        : areaType_(areaType), rooms_(std::move(rooms)) {}
    using Factory = platform::di::Factory<AssertFeatureUnlockedNode, world::AreaType>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override {
        Begin(std::move(onNodeCompleted));
        // The area must have a room provider in the collection, as the result is used directly. An
        // unlock after this read changes nothing until the node runs again.
        Report(rooms_->GetRoomProvider(areaType_)->IsUnlocked().Value() ? behaviour_tree::NodeStatus::Success
                                                                       : behaviour_tree::NodeStatus::Failure);
    }
    void Stop() override { EndRun(); }

private:
    world::AreaType areaType_;
    std::shared_ptr<world::rooms::IRoomCollectionProvider> rooms_;
};

}  // namespace corvalla::actors::nodes
