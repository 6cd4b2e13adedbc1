/*
 * Makes one customer actor on demand and keeps it for the tutorial to look at. The constructor
 * only stores its services and looks up the entry waypoint; Spawn does the work in a fixed order:
 * state, tree model, view, placement, start. The getters share the state that Spawn stores, so
 * they have nothing to give until it has run.
 */
#pragma once

#include <memory>

#include "actors/animation/IAnimationSystem.h"
#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/CustomerBehaviourTreeFactory.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/special/spawning/ITutorialCustomerSpawner.h"
#include "actors/state/ActorStateModel.h"
#include "actors/waypoints/IWaypointSelectionProvider.h"
#include "platform/core/Errors.h"
#include "platform/di/Context.h"

namespace corvalla::actors::special::spawning {

// The start-game tutorial's two-person guest group, made, placed at its entry and started on the
// first Spawn; later calls do nothing.
class TutorialCustomerSpawner final : public ITutorialCustomerSpawner {
public:
    using Interfaces = platform::di::Interfaces<ITutorialCustomerSpawner>;
    using Dependencies =
        platform::di::Deps<state::ActorStateModel::Factory, behaviour::BehaviourTreeModel::Factory,
                           behaviour::trees::TutorialCustomerBehaviourTreeFactory, skins::ActorSkinConfig,
                           actors::spawning::IActorViewFactory, animation::IAnimationSystem,
                           waypoints::IWaypointSelectionProvider>;
    // The waypoint lookup happens once, here, and its result may be null without stopping
    // construction; Spawn reports that case. The parameter waypoints does not clash with the
    // namespace of that name, since a name before :: is looked up among namespaces and types only.
    TutorialCustomerSpawner(
        std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
        std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
        std::shared_ptr<behaviour::trees::TutorialCustomerBehaviourTreeFactory> treeFactory,
        std::shared_ptr<skins::ActorSkinConfig> skins,
        std::shared_ptr<actors::spawning::IActorViewFactory> views,
        std::shared_ptr<animation::IAnimationSystem> animations,
        const std::shared_ptr<waypoints::IWaypointSelectionProvider>& waypoints)
        : stateFactory_(std::move(stateFactory)),
          treeModelFactory_(std::move(treeModelFactory)),
          treeFactory_(std::move(treeFactory)),
          skins_(std::move(skins)),
          views_(std::move(views)),
          animations_(std::move(animations)),
          spawnPoint_(waypoints->FindFreeWaypoint(waypoints::WorldLocation::TutorialActorEntry)) {}

    // InvalidOperationError naming TutorialActorEntry when the world has none.
    void Spawn() override {
        // The tree model doubles as the "already spawned" mark. A call that throws for want of a
        // waypoint leaves it null, so the next call gets past this check and throws again.
        if (tutorialBehaviourTreeModel_) {
            return;
        }
        // Checked before anything is made, so a failure leaves no half-built actor behind.
        if (spawnPoint_ == nullptr) {
            throw platform::core::InvalidOperationError("The world has no free TutorialActorEntry waypoint");
        }
        // One actor stands for both guests: the count of 2 goes into the state, which asks the
        // repository for skins for that many.
        actorStateModel_ =
            stateFactory_->Create(ActorType::Customer, 2, skins_->GetActorSkinRepository(ActorType::Customer));
        // The same state fills all three places, so what the tree writes through one interface it
        // reads back through another.
        tutorialBehaviourTreeModel_ = treeModelFactory_->Create(
            actorStateModel_, treeFactory_->CreateBehaviourTree(actorStateModel_, actorStateModel_, actorStateModel_));
        views_->CreateActorView(actorStateModel_, tutorialBehaviourTreeModel_,
                                animations_->GetResolver(ActorType::Customer));
        // Sets waypoint and position together. It has to precede Start, or the tree could run its
        // first steps with a null current waypoint.
        actorStateModel_->SpawnAt(spawnPoint_);
        tutorialBehaviourTreeModel_->Start();
    }

    // Null before Spawn.
    std::shared_ptr<state::ActorStateModel> GetActorStateModel() const { return actorStateModel_; }
    // The same object as GetActorStateModel, narrowed to a read-only position. A null fetched
    // before Spawn does not turn into the actor later; ask again afterwards.
    std::shared_ptr<const state::IPositionProvider> GetActorPosition() const override { return actorStateModel_; }

private:
    std::shared_ptr<state::ActorStateModel::Factory> stateFactory_;
    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory_;
    std::shared_ptr<behaviour::trees::TutorialCustomerBehaviourTreeFactory> treeFactory_;
    std::shared_ptr<skins::ActorSkinConfig> skins_;
    std::shared_ptr<actors::spawning::IActorViewFactory> views_;
    std::shared_ptr<animation::IAnimationSystem> animations_;
    // Not owned; the waypoint must outlive this spawner's use of it.
    waypoints::IWaypoint* spawnPoint_;
    std::shared_ptr<state::ActorStateModel> actorStateModel_;
    std::shared_ptr<behaviour::IBehaviourTreeModel> tutorialBehaviourTreeModel_;
};

}  // namespace corvalla::actors::special::spawning
