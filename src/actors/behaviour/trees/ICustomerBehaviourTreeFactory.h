/*
 * Declares the entry points through which callers get a behaviour tree for a guest group, a staff
 * member or a special actor without depending on the factories that assemble it. Each creating
 * method takes shared handles to one actor's blackboard, state provider and state modifier and
 * returns the tree by value. The three interfaces are independent of each other and hold no state.
 */
#pragma once

#include <memory>

#include "actors/behaviour/BehaviourTree.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "economy/staff/IStaffMemberModifier.h"
#include "economy/staff/IStaffMemberProvider.h"

namespace corvalla::actors::behaviour::trees {

// The guest group's tree.
class ICustomerBehaviourTreeFactory {
public:
    // Virtual so that an implementation can be destroyed through a pointer to the interface.
    virtual ~ICustomerBehaviourTreeFactory() = default;
    virtual BehaviourTree CreateBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                              std::shared_ptr<state::IActorStateProvider> provider,
                                              std::shared_ptr<state::IActorStateModifier> modifier) = 0;
};

// The tree of a staff member's type; ArgumentOutOfRangeError naming "StaffType" for another type.
class IStaffBehaviourTreeFactory {
public:
    virtual ~IStaffBehaviourTreeFactory() = default;
    // The member has to be the one this actor embodies, not just one of the same type: the staff
    // trees hand it to the leaf that watches for the end of employment. The two member arguments
    // come before the actor's three, in the same order as in AbstractStaffBehaviourTreeFactory.
    virtual BehaviourTree CreateBehaviourTree(std::shared_ptr<economy::staff::IStaffMemberProvider> member,
                                              std::shared_ptr<economy::staff::IStaffMemberModifier> memberModifier,
                                              std::shared_ptr<state::IActorBlackboard> blackboard,
                                              std::shared_ptr<state::IActorStateProvider> provider,
                                              std::shared_ptr<state::IActorStateModifier> modifier) = 0;
};

// The manager's and the VIP guest's trees.
class ISpecialBehaviourTreeFactory {
public:
    virtual ~ISpecialBehaviourTreeFactory() = default;
    virtual BehaviourTree CreateManagerBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                                     std::shared_ptr<state::IActorStateProvider> provider,
                                                     std::shared_ptr<state::IActorStateModifier> modifier) = 0;
    // Unlike the manager's tree, which loops, this one is a single pass that ends when the guest
    // has walked out.
    virtual BehaviourTree CreateInstantCashBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                                         std::shared_ptr<state::IActorStateProvider> provider,
                                                         std::shared_ptr<state::IActorStateModifier> modifier) = 0;
};

}  // namespace corvalla::actors::behaviour::trees
