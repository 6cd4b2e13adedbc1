/*
 * Answers each group size from the spawn strategy with a running guest group. Spawn searches the
 * pool for an inactive group, falls back on CreateActor, and then starts the group's behaviour
 * tree. A group becomes reusable as soon as its tree model is no longer active, so nothing has to
 * hand it back to the pool.
 */
#include "actors/customers/spawning/CustomerSpawner.h"

#include "platform/core/Errors.h"

namespace corvalla::actors::customers::spawning {

CustomerSpawner::CustomerSpawner(std::shared_ptr<ICustomerSpawnStrategy> strategy,
                                 std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
                                 std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
                                 std::shared_ptr<behaviour::trees::ICustomerBehaviourTreeFactory> treeFactory,
                                 std::shared_ptr<skins::ActorSkinConfig> skins,
                                 std::shared_ptr<actors::spawning::IActorViewFactory> views,
                                 std::shared_ptr<animation::IAnimationSystem> animations,
                                 std::shared_ptr<waypoints::IWaypointSelectionProvider> waypoints)
    : stateFactory_(std::move(stateFactory)),
      treeModelFactory_(std::move(treeModelFactory)),
      treeFactory_(std::move(treeFactory)),
      skins_(std::move(skins)),
      views_(std::move(views)),
      animations_(std::move(animations)),
      worldEntry_(waypoints->FindFreeWaypoint(waypoints::WorldLocation::WorldEntry)) {
    if (worldEntry_ == nullptr) {
        throw platform::core::InvalidOperationError("The world has no free WorldEntry waypoint for the guests");
    }
    // Subscribed last, after the null check, so Spawn can rely on worldEntry_ being set.
    disposer_->Add(strategy->OnSpawnEntityCount().Subscribe([this](int entityCount) { Spawn(entityCount); }));
}

void CustomerSpawner::Spawn(int entityCount) {
    const actors::spawning::ActorItem* idle = nullptr;
    for (const auto& item : actorPool_) {
        // The size must match exactly: if the pool holds only an idle group of 2, a request for 4
        // creates a new group.
        if (!item.BehaviourTreeModel->IsActive().Value() && item.ActorStateProvider->EntityCount() == entityCount) {
            idle = &item;
            break;
        }
    }
    if (idle == nullptr) {
        actorPool_.push_back(CreateActor(entityCount));
        idle = &actorPool_.back();
    }
    // A copy of the item, not the pointer: if one of the calls below led to another Spawn,
    // push_back could reallocate the pool and leave idle dangling.
    const auto actor = *idle;
    actor.ActorStateModifier->RerollSkin();
    actor.ActorStateModifier->SpawnAt(worldEntry_);
    // Started last, so the tree begins with the group already at the entry.
    actor.BehaviourTreeModel->Start();
}

// The tree, the runner, the view and both state fields of the item share one state object, so what
// is changed through the modifier is what the provider reads.
actors::spawning::ActorItem CustomerSpawner::CreateActor(int entityCount) {
    auto state = stateFactory_->Create(ActorType::Customer, entityCount,
                                       skins_->GetActorSkinRepository(ActorType::Customer));
    auto tree = treeFactory_->CreateBehaviourTree(state, state, state);
    auto runner = treeModelFactory_->Create(state, std::move(tree));
    views_->CreateActorView(state, runner, animations_->GetResolver(ActorType::Customer));
    return {runner, state, state};
}

}  // namespace corvalla::actors::customers::spawning
