/*
 * Follows the active flag of the VIP visit and brings the guest in whenever it reports true while
 * the spawner is enabled. The first such visit builds the state, tree runner, view and optional
 * world button, then keeps state and runner in one ActorItem. Later visits reuse that item, so no
 * second view is made. Each visit then rerolls the skin before it starts or restarts the tree.
 * Initialize has to run after the disposer is injected, because it hands its subscription over to
 * it.
 */
#pragma once

#include <memory>
#include <optional>

#include "actors/animation/IAnimationSystem.h"
#include "actors/behaviour/BehaviourTreeModel.h"
#include "actors/behaviour/trees/ICustomerBehaviourTreeFactory.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/spawning/ActorItem.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/special/spawning/IInstantCashSpawner.h"
#include "actors/special/spawning/IInstantCashActorViews.h"
#include "actors/state/ActorStateModel.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Context.h"

namespace corvalla::actors::special::spawning {

// Sends the VIP guest for every visit of the VIP feature: one actor, made on the first visit,
// with new skins and a fresh tree each time (a tree still running restarts on the next frame).
// A visit while disabled shows no guest. Without the VIP feature bound, nobody comes. The guest's
// world button, where bound, is attached once with the actor.
class InstantCashSpawner final : public foundation::lifetime::AbstractDisposableFeature,
                                 public IInstantCashSpawner,
                                 public platform::di::IInitializable {
public:
    using Interfaces =
        platform::di::Interfaces<IInstantCashSpawner, foundation::extensions::ITogglableFeature>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Dependencies =
        platform::di::Deps<state::ActorStateModel::Factory, behaviour::BehaviourTreeModel::Factory,
                           behaviour::trees::ISpecialBehaviourTreeFactory, skins::ActorSkinConfig,
                           actors::spawning::IActorViewFactory, animation::IAnimationSystem,
                           platform::di::Optional<economy::instant_cash::IInstantCashActorProvider>,
                           platform::di::Optional<IInstantCashActorViews>>;
    // The parameters follow the order of Dependencies. Only visit and actorViews may be null; the
    // other pointers are used without a check on the first visit.
    InstantCashSpawner(std::shared_ptr<state::ActorStateModel::Factory> stateFactory,
                       std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory,
                       std::shared_ptr<behaviour::trees::ISpecialBehaviourTreeFactory> treeFactory,
                       std::shared_ptr<skins::ActorSkinConfig> skins,
                       std::shared_ptr<actors::spawning::IActorViewFactory> views,
                       std::shared_ptr<animation::IAnimationSystem> animations,
                       std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> visit,
                       std::shared_ptr<IInstantCashActorViews> actorViews = nullptr)
        : stateFactory_(std::move(stateFactory)),
          treeModelFactory_(std::move(treeModelFactory)),
          treeFactory_(std::move(treeFactory)),
          skins_(std::move(skins)),
          views_(std::move(views)),
          animations_(std::move(animations)),
          visit_(std::move(visit)),
          actorViews_(std::move(actorViews)) {}

    // Takes effect from the next report of an active visit: switching off does not stop a guest
    // already under way, and switching on does not by itself bring one.
    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    void Initialize() override {
        if (visit_) {
            // The lambda captures a raw this, so the subscription must not outlive the spawner.
            disposer_->Add(visit_->IsActive().Subscribe([this](bool isActive) {
                // A false value is ignored, so the end of a visit does not stop the tree from
                // here.
                if (isActive && isEnabled_) {
                    Spawn();
                }
            }));
        }
    }

    // Null before the first visit.
    const std::optional<actors::spawning::ActorItem>& Actor() const { return actorItem_; }

private:
    void Spawn() {
        if (!actorItem_) {
            auto state = stateFactory_->Create(ActorType::InstantCash, 1,
                                               skins_->GetActorSkinRepository(ActorType::InstantCash));
            // One state object fills all three tree parameters and also goes to the view and the
            // ActorItem, so they all work on the same actor.
            auto runner = treeModelFactory_->Create(
                state, treeFactory_->CreateInstantCashBehaviourTree(state, state, state));
            views_->CreateActorView(state, runner, animations_->GetResolver(ActorType::InstantCash));
            if (actorViews_) {
                actorViews_->Attach(state, runner);
            }
            // Stored last: if a step above throws, actorItem_ stays empty and the next visit
            // builds the actor again.
            actorItem_ = actors::spawning::ActorItem{runner, state, state};
        }
        // Runs on the first visit too, and before the tree starts.
        actorItem_->ActorStateModifier->RerollSkin();
        // The tree can still be running from the visit before: on true, false, true with the guest
        // not yet done, the second true lands in Restart.
        if (actorItem_->BehaviourTreeModel->IsActive().Value()) {
            actorItem_->BehaviourTreeModel->Restart();
        } else {
            actorItem_->BehaviourTreeModel->Start();
        }
    }

    std::shared_ptr<state::ActorStateModel::Factory> stateFactory_;
    std::shared_ptr<behaviour::BehaviourTreeModel::Factory> treeModelFactory_;
    std::shared_ptr<behaviour::trees::ISpecialBehaviourTreeFactory> treeFactory_;
    std::shared_ptr<skins::ActorSkinConfig> skins_;
    std::shared_ptr<actors::spawning::IActorViewFactory> views_;
    std::shared_ptr<animation::IAnimationSystem> animations_;
    std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> visit_;
    std::shared_ptr<IInstantCashActorViews> actorViews_;
    // Stays empty while visits come only when disabled; once set, it is never cleared.
    std::optional<actors::spawning::ActorItem> actorItem_;
    // On by default, so visits bring the guest without a prior SetIsEnabled call.
    bool isEnabled_ = true;
};

}  // namespace corvalla::actors::special::spawning
