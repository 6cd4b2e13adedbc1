/*
 * Gives the guest trees their common base: a public call that takes one actor's blackboard, state
 * provider and state modifier, and a set of protected helpers that each wrap one leaf factory from
 * nodes_. CreateBehaviourTree hands the three actor objects to the inherited Build, and the two
 * final classes differ in the root that their Create assembles. The helpers take no actor
 * arguments; they read the inherited ActorBlackboard, ActorStateProvider and ActorStateModifier,
 * so these must already belong to the right guest when Create calls a helper. Dependencies arrive
 * through the constructors and stay with the factory, while the actor objects change with each
 * tree.
 */
#pragma once

#include <memory>

#include "actors/behaviour/trees/AbstractBehaviourTreeFactory.h"
#include "platform/di/Context.h"
#include "presentation/tutorials/ITutorialCollectionProvider.h"

namespace corvalla::actors::behaviour::trees {

// The guest groups' trees: the guest nodes besides the shared ones, and the tutorials.
class AbstractCustomerBehaviourTreeFactory : public AbstractBehaviourTreeFactory {
public:
    // The entry for both guest variants. The pointers are taken by value and moved on, so the
    // caller keeps its own handles by passing copies. All three must belong to the same guest,
    // because nothing in their types ties them together.
    BehaviourTree CreateBehaviourTree(std::shared_ptr<state::IActorBlackboard> blackboard,
                                      std::shared_ptr<state::IActorStateProvider> provider,
                                      std::shared_ptr<state::IActorStateModifier> modifier) {
        return Build(std::move(blackboard), std::move(provider), std::move(modifier));
    }

protected:
    // Four of the five services go straight to the base class, which the node helpers below rely
    // on for nodes_; the tutorial provider is the one dependency that this level keeps itself.
    AbstractCustomerBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                         std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                         std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                         std::shared_ptr<ActionNodeFactories> nodes,
                                         std::shared_ptr<presentation::tutorials::ITutorialCollectionProvider> tutorials)
        : AbstractBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                       std::move(nodes)),
          TutorialCollectionProvider(std::move(tutorials)) {}

    // Each helper makes a new leaf per call, bound to the actor members as they are at that
    // moment. The arguments differ by leaf, so one that comes to need more of the actor's state
    // gets it by a change to its Create call here.
    NodePtr WaitForLobby() { return nodes_->WaitForLobby->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier); }
    NodePtr WaitForHost() { return nodes_->WaitForHost->Create(ActorBlackboard); }
    NodePtr OrderMeal() { return nodes_->OrderMeal->Create(ActorBlackboard, ActorStateModifier); }
    NodePtr WaitForMeal() { return nodes_->WaitForMeal->Create(ActorBlackboard, ActorStateProvider, ActorStateModifier); }
    NodePtr EatMeal() { return nodes_->EatMeal->Create(ActorBlackboard, ActorStateModifier); }
    NodePtr PayBathroom() { return nodes_->PayBathroom->Create(ActorBlackboard); }
    // Meant to stand beside the visit in a Parallel(1), as in the example in BehaviourTreeBuilder,
    // where whichever of the two completes first settles the parallel.
    NodePtr EndBusiness() { return nodes_->EndBusiness->Create(ActorStateModifier); }
    NodePtr AwaitTutorialStep(int step);
    // The event is fixed when the tree is built, and the leaf gets no actor object; a tree that
    // reports several moments needs one Notify leaf for each.
    NodePtr Notify(presentation::tutorials::TutorialEvent tutorialEvent) {
        return nodes_->NotifyTutorial->Create(tutorialEvent);
    }

    // Toilet queue, toilet, wash basin and the fee, without conditions.
    NodePtr RestroomVisit();

    std::shared_ptr<presentation::tutorials::ITutorialCollectionProvider> TutorialCollectionProvider;
};

// A guest group's visit: enter, then lobby, table and (unlocked and drawn) restroom, racing
// closing time; whatever failed or was cut short frees its spot; back to the world entry.
class CustomerBehaviourTreeFactory final : public AbstractCustomerBehaviourTreeFactory {
public:
    using Dependencies =
        platform::di::Deps<data::IActorBehaviourData, waypoints::IWaypointSelectionProvider,
                           world::interactions::IInteractionSystem, ActionNodeFactories,
                           presentation::tutorials::ITutorialCollectionProvider>;
    // The parameters match Dependencies in type and order, so a new service has to be added to
    // both, and passed on to the base.
    CustomerBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                 std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                 std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                 std::shared_ptr<ActionNodeFactories> nodes,
                                 std::shared_ptr<presentation::tutorials::ITutorialCollectionProvider> tutorials)
        : AbstractCustomerBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                               std::move(nodes), std::move(tutorials)) {}

protected:
    // Has to assemble new nodes for each tree: the leaves are bound to one guest's blackboard and
    // state, so a root kept from an earlier call would go on acting for the earlier guest.
    NodePtr Create() override;
};

// The start-game tutorial's guest group: it waits for the tutorial's steps, tells the tutorial
// where it is and always visits the restroom. A failure on the way also ends at the world entry.
class TutorialCustomerBehaviourTreeFactory final : public AbstractCustomerBehaviourTreeFactory {
public:
    using Dependencies =
        platform::di::Deps<data::IActorBehaviourData, waypoints::IWaypointSelectionProvider,
                           world::interactions::IInteractionSystem, ActionNodeFactories,
                           presentation::tutorials::ITutorialCollectionProvider>;
    TutorialCustomerBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                         std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                         std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                         std::shared_ptr<ActionNodeFactories> nodes,
                                         std::shared_ptr<presentation::tutorials::ITutorialCollectionProvider> tutorials)
        : AbstractCustomerBehaviourTreeFactory(std::move(behaviourData), std::move(waypoints), std::move(interactions),
                                               std::move(nodes), std::move(tutorials)) {}

protected:
    // This override is what sets the two guest factories apart; their constructors and helpers are
    // the same, so a change to a shared helper can alter both trees.
    NodePtr Create() override;
};

}  // namespace corvalla::actors::behaviour::trees
