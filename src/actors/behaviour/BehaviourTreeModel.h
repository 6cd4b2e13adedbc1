#pragma once

#include <memory>

#include "actors/behaviour/BehaviourTree.h"
#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/state/IActorBlackboard.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/rx/IFrameSource.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::actors::behaviour {

// The runner of one actor's tree: Start resets the blackboard and executes the root, whose
// completion (whatever its status) stops the tree again. Restart on a running tree stops it at
// once and starts it on the next update frame; Start and Stop drop such a pending start, so a
// restart and a direct start never meet. Made by its Factory (always shared):
//   treeFactory->Create(stateModel, customerTrees->CreateBehaviourTree(...));
class BehaviourTreeModel : public foundation::lifetime::AbstractDisposableFeature,
                           public IBehaviourTreeModel,
                           public std::enable_shared_from_this<BehaviourTreeModel> {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<state::IActorBlackboard>>,
                                            platform::di::Arg<BehaviourTree>, platform::rx::IFrameSource>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // ArgumentNullError without a blackboard, root node or frame source.
    BehaviourTreeModel(std::shared_ptr<state::IActorBlackboard> actorBlackboard, BehaviourTree behaviourTree,
                       std::shared_ptr<platform::rx::IFrameSource> frames);
    using Factory = platform::di::InterfaceFactory<IBehaviourTreeModel, BehaviourTreeModel,
                                                   std::shared_ptr<state::IActorBlackboard>, BehaviourTree>;

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return isActive_; }
    void Start() override;
    void Stop() override;
    void Restart() override;

private:
    void StartOnNextFrame();

    std::shared_ptr<state::IActorBlackboard> actorBlackboard_;
    BehaviourTree behaviourTree_;
    std::shared_ptr<platform::rx::IFrameSource> frames_;
    platform::rx::ReactiveProperty<bool> isActive_{false};
    std::shared_ptr<platform::rx::SerialDisposable> subDisposer_;  // the pending next-frame start
};

}  // namespace corvalla::actors::behaviour
