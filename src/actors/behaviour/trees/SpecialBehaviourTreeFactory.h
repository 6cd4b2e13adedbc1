/*
 * Declares the factories for two actors that need no services beyond the shared ones, so both
 * inherit one Dependencies list and one public creating method. That method passes the actor's
 * objects to Build, and each final class supplies its own root through Create. The two extra leaf
 * helpers sit in the common base.
 */
#pragma once

#include <memory>

#include "actors/behaviour/trees/AbstractBehaviourTreeFactory.h"
#include "platform/di/Context.h"

namespace corvalla::actors::behaviour::trees {

// The trees of the manager and the VIP guest.
class AbstractSpecialBehaviourTreeFactory : public AbstractBehaviourTreeFactory {
public:
    using Dependencies = platform::di::Deps<data::IActorBehaviourData, waypoints::IWaypointSelectionProvider,
                                            world::interactions::IInteractionSystem, ActionNodeFactories>;

    // Returns a separate tree per call, made for the actor whose three objects are passed in.
    BehaviourTree CreateBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                      std::shared_ptr<state::IActorStateProvider> provider,
                                      std::shared_ptr<state::IActorStateModifier> modifier) {
        return Build(std::move(blackboard), std::move(provider), std::move(modifier));
    }

protected:
    using AbstractBehaviourTreeFactory::AbstractBehaviourTreeFactory;

    // Takes nothing from the actor. The manager's tree uses it as the condition of its
    // RepeatUntil, which therefore has no end of its own.
    NodePtr Infinite() { return nodes_->Infinite->Create(); }
    // Gets the state provider alone, so it can read the guest's state but is given no modifier to
    // change it. In the tree it stands between Enter and Exit, holding the guest at its spot.
    NodePtr InstantCash() { return nodes_->InstantCash->Create(ActorStateProvider); }
};

// The manager strolls for ever between random office spots, staying a random while at each.
class ManagerBehaviourTreeFactory final : public AbstractSpecialBehaviourTreeFactory {
public:
    ManagerBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                std::shared_ptr<ActionNodeFactories> nodes)
        : AbstractSpecialBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                              std::move(nodes)) {}

protected:
    // The idle range is read from the behaviour data while the tree is built, so the Wait leaf
    // gets the bounds that were current then.
    NodePtr Create() override;
};

// The VIP guest walks in to its spot, waits until its visit is over and walks out.
class InstantCashBehaviourTreeFactory final : public AbstractSpecialBehaviourTreeFactory {
public:
    InstantCashBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                    std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                    std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                    std::shared_ptr<ActionNodeFactories> nodes)
        : AbstractSpecialBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                              std::move(nodes)) {}

protected:
    NodePtr Create() override;
};

}  // namespace corvalla::actors::behaviour::trees
