#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "actors/reactions/ActorReactionConfig.h"
#include "actors/spawning/IActorViewFactory.h"
#include "actors/view/ActorController.h"
#include "actors/view/IActorView.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::actors::view {

// Gives every actor a new view from the source and the controller that binds it. The controllers
// live as long as the factory; their subscriptions end with the bag given.
class ActorViewFactory final : public spawning::IActorViewFactory {
public:
    using ViewSource = std::function<std::shared_ptr<IActorView>()>;

    // Throws ArgumentNullError for a missing argument.
    ActorViewFactory(ViewSource views, std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig,
                     std::shared_ptr<platform::rx::IScheduler> scheduler,
                     std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    void CreateActorView(std::shared_ptr<state::IActorStateProvider> actorState,
                         std::shared_ptr<behaviour::IBehaviourTreeModel> behaviourTree,
                         std::shared_ptr<animation::IAnimationResolver> resolver) override;

    const std::vector<std::shared_ptr<ActorController>>& Controllers() const { return controllers_; }

private:
    ViewSource views_;
    std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
    std::vector<std::shared_ptr<ActorController>> controllers_;
};

}  // namespace corvalla::actors::view
