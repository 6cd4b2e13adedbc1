/*
 * Builds the manager in the constructor and sets its behaviour running in Initialize, so state,
 * tree and view are all in place before the first step. One state object ties the parts together:
 * the tree factory gets it for all three of its arguments, the tree model and the view get it as
 * well, and ActorState hands out that same object.
 */
#pragma once

#include <memory>

#include "actors/animation/IAnimationSystem.h"
#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/ICustomerBehaviourTreeFactory.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/state/ActorStateModel.h"
#include "platform/di/Context.h"

namespace corvalla::actors::special::spawning {

// Makes the manager when it is made and starts its stroll when the scene starts.
class ManagerSpawner final : public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<state::ActorStateModel::Factory, behaviour::BehaviourTreeModel::Factory,
                           behaviour::trees::ISpecialBehaviourTreeFactory, skins::ActorSkinConfig,
                           actors::spawning::IActorViewFactory, animation::IAnimationSystem>;
    ManagerSpawner(const std::shared_ptr<state::ActorStateModel::Factory>& stateFactory,
                   const std::shared_ptr<behaviour::BehaviourTreeModel::Factory>& treeModelFactory,
                   const std::shared_ptr<behaviour::trees::ISpecialBehaviourTreeFactory>& treeFactory,
                   const std::shared_ptr<skins::ActorSkinConfig>& skins,
                   const std::shared_ptr<actors::spawning::IActorViewFactory>& views,
                   const std::shared_ptr<animation::IAnimationSystem>& animations) {
        // The state comes first because the tree, its model and the view are built on it. The
        // manager counts as one person.
        state_ = stateFactory->Create(ActorType::Manager, 1, skins->GetActorSkinRepository(ActorType::Manager));
        managerBehaviour_ = treeModelFactory->Create(state_, treeFactory->CreateManagerBehaviourTree(state_, state_, state_));
        // Needs both the state and the tree model, so it comes last; the tree has not been started
        // at this point.
        views->CreateActorView(state_, managerBehaviour_, animations->GetResolver(ActorType::Manager));
    }

    // Relies on managerBehaviour_ from the constructor.
    void Initialize() override { managerBehaviour_->Start(); }

    // Typed as the provider interface, so callers do not get the model's setters.
    std::shared_ptr<state::IActorStateProvider> ActorState() const { return state_; }
    std::shared_ptr<behaviour::IBehaviourTreeModel> Behaviour() const { return managerBehaviour_; }

private:
    std::shared_ptr<state::ActorStateModel> state_;
    std::shared_ptr<behaviour::IBehaviourTreeModel> managerBehaviour_;
};

}  // namespace corvalla::actors::special::spawning
