#pragma once

#include <memory>

#include "actors/nodes/ActionNode.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "platform/di/Context.h"
#include "platform/rx/IScheduler.h"
#include "world/cleaning_room/ICleaningRoomProvider.h"
#include "world/dining_room/ICleaningQueueProvider.h"

namespace corvalla::actors::nodes {

// The cleaner takes the oldest dirty table from the cleaning queue, starts its cleaning (the
// table is Cleaning and occupied) and stores it with its waypoint; an empty queue fails.
class FindDirtyTableNode final : public ActionNode {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            world::dining_room::ICleaningQueueProvider>;
    FindDirtyTableNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                       std::shared_ptr<world::dining_room::ICleaningQueueProvider> cleaningQueue)
        : blackboard_(std::move(blackboard)), cleaningQueue_(std::move(cleaningQueue)) {}
    using Factory = platform::di::Factory<FindDirtyTableNode, std::shared_ptr<state::IActorBlackboard>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override { EndRun(); }

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<world::dining_room::ICleaningQueueProvider> cleaningQueue_;
};

// Cleans the stored table for the cleaning room's cleaning time, then leaves it (Empty, or Dirty
// again when it is past midday and closed). A cleaning stopped half way, or stopped on the walk
// there, puts the table back: Dirty, its spot free, queued for cleaning again.
class CleanTableNode final : public ActionNode {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                           platform::di::Arg<std::shared_ptr<state::IActorStateModifier>>,
                           world::cleaning_room::ICleaningRoomProvider, world::dining_room::ICleaningQueueProvider,
                           platform::rx::IScheduler>;
    CleanTableNode(std::shared_ptr<state::IActorBlackboard> blackboard,
                   std::shared_ptr<state::IActorStateModifier> actorModifier,
                   std::shared_ptr<world::cleaning_room::ICleaningRoomProvider> cleaningRoom,
                   std::shared_ptr<world::dining_room::ICleaningQueueProvider> cleaningQueue,
                   std::shared_ptr<platform::rx::IScheduler> scheduler)
        : blackboard_(std::move(blackboard)),
          actorModifier_(std::move(actorModifier)),
          cleaningRoom_(std::move(cleaningRoom)),
          cleaningQueue_(std::move(cleaningQueue)),
          scheduler_(std::move(scheduler)) {}
    using Factory = platform::di::Factory<CleanTableNode, std::shared_ptr<state::IActorBlackboard>,
                                          std::shared_ptr<state::IActorStateModifier>>;

    void Execute(behaviour_tree::NodeCompletedCallback onNodeCompleted) override;
    void Stop() override;

private:
    std::shared_ptr<state::IActorBlackboard> blackboard_;
    std::shared_ptr<state::IActorStateModifier> actorModifier_;
    std::shared_ptr<world::cleaning_room::ICleaningRoomProvider> cleaningRoom_;
    std::shared_ptr<world::dining_room::ICleaningQueueProvider> cleaningQueue_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<world::interactions::ITableInteractionProvider> table_;
};

}  // namespace corvalla::actors::nodes
