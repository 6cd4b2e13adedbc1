#pragma once

#include <memory>

#include "actors/behaviour/BehaviourTree.h"
#include "actors/behaviour/trees/ActionNodeFactories.h"
#include "actors/data/IActorBehaviourData.h"
#include "actors/state/IActorBlackboard.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "world/interactions/IInteractionSystem.h"

namespace corvalla::actors::behaviour::trees {

// The base of the tree factories: the services every tree uses and the actor whose tree is being
// built. A factory is shared and builds one tree at a time (main thread only). The node-making
// operations below are the words of the authored trees.
class AbstractBehaviourTreeFactory {
public:
    using NodePtr = std::shared_ptr<behaviour_tree::IBehaviourTreeNode>;

    virtual ~AbstractBehaviourTreeFactory() = default;

protected:
    AbstractBehaviourTreeFactory(std::shared_ptr<data::IActorBehaviourData> behaviourData,
                                 std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints,
                                 std::shared_ptr<world::interactions::IInteractionSystem> interactions,
                                 std::shared_ptr<ActionNodeFactories> nodes);

    // Stores the actor, builds its tree with Create and forgets the actor again.
    BehaviourTree Build(std::shared_ptr<state::IActorBlackboard> blackboard,
                        std::shared_ptr<state::IActorStateProvider> provider,
                        std::shared_ptr<state::IActorStateModifier> modifier);
    virtual NodePtr Create() = 0;

    NodePtr EnterWorld(waypoints::WorldLocation location);
    NodePtr GoTo(waypoints::WorldLocation location);
    NodePtr GoTo();
    NodePtr Request(waypoints::Interaction interaction);
    NodePtr RequestRandom(waypoints::Interaction interaction);
    NodePtr AwaitRequest(waypoints::Interaction interaction);
    NodePtr Enter();
    NodePtr Exit();
    NodePtr WaitInteraction();
    NodePtr Earn();
    NodePtr Wait(double minSeconds, double maxSeconds);
    NodePtr DecideRandom(double percent);
    NodePtr AssertUnlocked(world::AreaType area);

    std::shared_ptr<data::IActorBehaviourData> behaviourData_;
    std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints_;
    std::shared_ptr<world::interactions::IInteractionSystem> interactions_;
    std::shared_ptr<ActionNodeFactories> nodes_;

    std::shared_ptr<state::IActorBlackboard> ActorBlackboard;
    std::shared_ptr<state::IActorStateProvider> ActorStateProvider;
    std::shared_ptr<state::IActorStateModifier> ActorStateModifier;
};

}  // namespace corvalla::actors::behaviour::trees
