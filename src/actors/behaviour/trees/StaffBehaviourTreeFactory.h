#pragma once

#include <memory>

#include "actors/behaviour/trees/AbstractBehaviourTreeFactory.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IStaffMemberModifier.h"
#include "economy/staff/IStaffMemberProvider.h"
#include "platform/di/Context.h"

namespace corvalla::actors::behaviour::trees {

// The staff's trees: the work of one staff type races the member being let go; whatever way the
// work ends (the shift over, let go, or a work step failing), the member frees its spot and walks
// to the world entry.
class AbstractStaffBehaviourTreeFactory : public AbstractBehaviourTreeFactory {
public:
    using Dependencies =
        platform::di::Deps<data::IActorBehaviourData, waypoints::IWaypointSelectionProvider,
                           world::interactions::IInteractionSystem, ActionNodeFactories,
                           economy::staff::IAreaStaffCollectionProvider>;

    BehaviourTree CreateBehaviourTree(std::shared_ptr<economy::staff::IStaffMemberProvider> member,
                                      std::shared_ptr<economy::staff::IStaffMemberModifier> memberModifier,
                                      std::shared_ptr<state::IActorBlackboard> blackboard,
                                      std::shared_ptr<state::IActorStateProvider> provider,
                                      std::shared_ptr<state::IActorStateModifier> modifier);

protected:
    AbstractStaffBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                      std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                      std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                      std::shared_ptr<ActionNodeFactories> nodes,
                                      std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff)
        : AbstractBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                       std::move(nodes)),
          staff_(std::move(staff)) {}

    NodePtr Create() final;
    // The member's work, from its post to the end of its shift.
    virtual NodePtr CreateWork() = 0;

    NodePtr StartShift(economy::staff::StaffType type);
    NodePtr EndShift(economy::staff::StaffType type);
    NodePtr WelcomeGuest() { return nodes_->WelcomeGuest->Create(ActorStateModifier); }
    NodePtr CookOrder() { return nodes_->CookOrder->Create(ActorStateModifier); }
    NodePtr WaitForTable() { return nodes_->WaitForTable->Create(ActorBlackboard); }
    NodePtr ServeTable() { return nodes_->ServeTable->Create(ActorBlackboard); }
    NodePtr FindDirtyTable() { return nodes_->FindDirtyTable->Create(ActorBlackboard); }
    NodePtr CleanTable() { return nodes_->CleanTable->Create(ActorBlackboard, ActorStateModifier); }

    std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff_;
    std::shared_ptr<economy::staff::IStaffMemberProvider> StaffMemberProvider;
    std::shared_ptr<economy::staff::IStaffMemberModifier> StaffMemberModifier;
};

#define CORVALLA_STAFF_TREE_FACTORY(Name)                                                                         \
    class Name final : public AbstractStaffBehaviourTreeFactory {                                                 \
    public:                                                                                                       \
        Name(std::shared_ptr<data::IActorBehaviourData> behaviourData,                                            \
             std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,                                    \
             std::shared_ptr<world::interactions::IInteractionSystem> interactions,                               \
             std::shared_ptr<ActionNodeFactories> nodes,                                                          \
             std::shared_ptr<economy::staff::IAreaStaffCollectionProvider> staff)                                 \
            : AbstractStaffBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints),                   \
                                                std::move(interactions), std::move(nodes), std::move(staff)) {}   \
                                                                                                                  \
    protected:                                                                                                    \
        NodePtr CreateWork() override;                                                                            \
    }

// Waits at a food pick-up spot for its shift, then carries meals and bills until the shift ends.
CORVALLA_STAFF_TREE_FACTORY(WaiterBehaviourTreeFactory);
// Cooks at its stove through its shift.
CORVALLA_STAFF_TREE_FACTORY(ChefBehaviourTreeFactory);
// Welcomes guest groups at its desk through its shift.
CORVALLA_STAFF_TREE_FACTORY(HostBehaviourTreeFactory);
// Cleans queued tables until it first finds none, then waits at a bench for the shift's end.
CORVALLA_STAFF_TREE_FACTORY(CleanerBehaviourTreeFactory);

#undef CORVALLA_STAFF_TREE_FACTORY

}  // namespace corvalla::actors::behaviour::trees
