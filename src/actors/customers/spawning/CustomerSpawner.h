/*
 * Links the spawn strategy to the actor system: the strategy pushes a group size, and the class
 * reuses a group or builds one with the injected factories. It has no public method for spawning;
 * the subscription made in the constructor drives it. Dependencies lists the constructor's
 * parameter types in the same order, so the two have to be changed together.
 */
#pragma once

#include <memory>
#include <vector>

#include "actors/animation/IAnimationSystem.h"
#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/ICustomerBehaviourTreeFactory.h"
#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/spawning/ActorItem.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/state/ActorStateModel.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"

namespace corvalla::actors::customers::spawning {

// Turns each group size of the strategy into a guest group: an idle pooled group of that size, or
// a new one; it gets new skins, is placed at the world entry (a reused group may have ended its
// last visit anywhere) and starts its visit. The pool never shrinks.
class CustomerSpawner final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Interfaces = platform::di::Interfaces<>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Dependencies =
        platform::di::Deps<ICustomerSpawnStrategy, state::ActorStateModel::Factory,
                           behaviour::BehaviourTreeModel::Factory,
                           behaviour::trees::ICustomerBehaviourTreeFactory, skins::ActorSkinConfig,
                           actors::spawning::IActorViewFactory, animation::IAnimationSystem,
                           waypoints::IWaypointSelectionProvider>;
    // Throws InvalidOperationError when no free WorldEntry waypoint is found. The strategy and
    // waypoints arguments are used only during construction and are not kept as members.
    CustomerSpawner(std::shared_ptr<ICustomerSpawnStrategy> strategy,
                    std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
                    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
                    std::shared_ptr<behaviour::trees::ICustomerBehaviourTreeFactory> treeFactory,
                    std::shared_ptr<skins::ActorSkinConfig> skins,
                    std::shared_ptr<actors::spawning::IActorViewFactory> views,
                    std::shared_ptr<animation::IAnimationSystem> animations,
                    std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints);

    // Gives access to the live pool: a later spawn may append to the vector, which can invalidate
    // references and iterators taken from it.
    const std::vector<actors::spawning::ActorItem>& Pool() const { return actorPool_; }

private:
    void Spawn(int entityCount);
    // Builds the group and its view but neither adds it to the pool nor starts it; Spawn does
    // both.
    actors::spawning::ActorItem CreateActor(int entityCount);

    std::shared_ptr<state::ActorStateModel::Factory> stateFactory_;
    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory_;
    std::shared_ptr<behaviour::trees::ICustomerBehaviourTreeFactory> treeFactory_;
    std::shared_ptr<skins::ActorSkinConfig> skins_;
    std::shared_ptr<actors::spawning::IActorViewFactory> views_;
    std::shared_ptr<animation::IAnimationSystem> animations_;
    // Chosen once at construction, used for every spawn and not null afterwards. This class does
    // not delete it.
    waypoints::IWaypoint* worldEntry_;
    // Holds active and idle groups together; IsActive of an item's tree model tells them apart.
    std::vector<actors::spawning::ActorItem> actorPool_;
};

}  // namespace corvalla::actors::customers::spawning
