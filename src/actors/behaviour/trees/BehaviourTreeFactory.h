/*
 * Gives callers a single object that answers for three tree interfaces, listed for the container
 * in Interfaces. A call moves the actor's state objects on to one specialised factory and returns
 * the tree it builds; this class adds no nodes and keeps nothing about the actor. Guests, the
 * manager and the instant-cash actor have a fixed factory each, while staff calls choose among
 * four by staff type. The specialised factories are reused from call to call, so calls must follow
 * one another and not overlap.
 */
#pragma once

#include <memory>

#include "actors/behaviour/trees/CustomerBehaviourTreeFactory.h"
#include "actors/behaviour/trees/ICustomerBehaviourTreeFactory.h"
#include "actors/behaviour/trees/SpecialBehaviourTreeFactory.h"
#include "actors/behaviour/trees/StaffBehaviourTreeFactory.h"
#include "platform/di/Context.h"

namespace corvalla::actors::behaviour::trees {

// The one entry point to the authored trees of guests, staff, the manager and the VIP guest.
class BehaviourTreeFactory final : public ICustomerBehaviourTreeFactory,
                                   public IStaffBehaviourTreeFactory,
                                   public ISpecialBehaviourTreeFactory {
public:
    using Interfaces =
        platform::di::Interfaces<ICustomerBehaviourTreeFactory, IStaffBehaviourTreeFactory, ISpecialBehaviourTreeFactory>;
    using Dependencies =
        platform::di::Deps<CustomerBehaviourTreeFactory, CleanerBehaviourTreeFactory, WaiterBehaviourTreeFactory,
                           ChefBehaviourTreeFactory, HostBehaviourTreeFactory, ManagerBehaviourTreeFactory,
                           InstantCashBehaviourTreeFactory>;
    // The parameters follow the order of Dependencies. The customer, manager and instant-cash
    // factories are dereferenced without a test, so they must be set. A null staff factory would
    // instead surface in the staff overload as a missing tree for that type, because the chosen
    // pointer is compared with null there.
    BehaviourTreeFactory(std::shared_ptr<CustomerBehaviourTreeFactory> customer,
                         std::shared_ptr<CleanerBehaviourTreeFactory> cleaner,
                         std::shared_ptr<WaiterBehaviourTreeFactory> waiter,
                         std::shared_ptr<ChefBehaviourTreeFactory> chef, std::shared_ptr<HostBehaviourTreeFactory> host,
                         std::shared_ptr<ManagerBehaviourTreeFactory> manager,
                         std::shared_ptr<InstantCashBehaviourTreeFactory> instantCash)
        : customer_(std::move(customer)),
          cleaner_(std::move(cleaner)),
          waiter_(std::move(waiter)),
          chef_(std::move(chef)),
          host_(std::move(host)),
          manager_(std::move(manager)),
          instantCash_(std::move(instantCash)) {}

    // The guest overload, told apart from the staff one by taking three arguments instead of five.
    BehaviourTree CreateBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                      std::shared_ptr<state::IActorStateProvider> provider,
                                      std::shared_ptr<state::IActorStateModifier> modifier) override {
        return customer_->CreateBehaviourTree(std::move(blackboard), std::move(provider), std::move(modifier));
    }
    BehaviourTree CreateBehaviourTree(std::shared_ptr<economy::staff::IStaffMemberProvider> member,
                                      std::shared_ptr<economy::staff::IStaffMemberModifier> memberModifier,
                                      std::shared_ptr<state::IActorBlackboard> blackboard,
                                      std::shared_ptr<state::IActorStateProvider> provider,
                                      std::shared_ptr<state::IActorStateModifier> modifier) override;
    // Has the same parameter list as the guest overload, so only a name of its own can tell the
    // two apart; the same goes for CreateInstantCashBehaviourTree.
    BehaviourTree CreateManagerBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                             std::shared_ptr<state::IActorStateProvider> provider,
                                             std::shared_ptr<state::IActorStateModifier> modifier) override {
        return manager_->CreateBehaviourTree(std::move(blackboard), std::move(provider), std::move(modifier));
    }
    BehaviourTree CreateInstantCashBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                                 std::shared_ptr<state::IActorStateProvider> provider,
                                                 std::shared_ptr<state::IActorStateModifier> modifier) override {
        return instantCash_->CreateBehaviourTree(std::move(blackboard), std::move(provider), std::move(modifier));
    }

private:
    std::shared_ptr<CustomerBehaviourTreeFactory> customer_;
    // The four staff factories convert to AbstractStaffBehaviourTreeFactory, which lets the staff
    // overload hold whichever it picks in one pointer. Pairing a staff type with the wrong member
    // there would still compile, so check the switch when changing these.
    std::shared_ptr<CleanerBehaviourTreeFactory> cleaner_;
    std::shared_ptr<WaiterBehaviourTreeFactory> waiter_;
    std::shared_ptr<ChefBehaviourTreeFactory> chef_;
    std::shared_ptr<HostBehaviourTreeFactory> host_;
    std::shared_ptr<ManagerBehaviourTreeFactory> manager_;
    std::shared_ptr<InstantCashBehaviourTreeFactory> instantCash_;
};

}  // namespace corvalla::actors::behaviour::trees
