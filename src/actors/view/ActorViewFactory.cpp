/*
 * Builds a controller for each actor around a view fetched from the source, and keeps it in
 * controllers_. The config, scheduler and disposer are shared by all controllers and are checked
 * once, in the constructor.
 */
#include "actors/view/ActorViewFactory.h"

#include "platform/core/Errors.h"

namespace corvalla::actors::view {

ActorViewFactory::ActorViewFactory(ViewSource views,
                                   std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig,
                                   std::shared_ptr<platform::rx::IScheduler> scheduler,
                                   std::shared_ptr<foundation::lifetime::IDisposer> disposer)
    : views_(std::move(views)),
      reactionConfig_(std::move(reactionConfig)),
      scheduler_(std::move(scheduler)),
      disposer_(std::move(disposer)) {
    if (!views_) {
        throw platform::core::ArgumentNullError("views");
    }
    if (!reactionConfig_) {
        throw platform::core::ArgumentNullError("reactionConfig");
    }
    if (!scheduler_) {
        throw platform::core::ArgumentNullError("scheduler");
    }
    if (!disposer_) {
        throw platform::core::ArgumentNullError("disposer");
    }
}

void ActorViewFactory::CreateActorView(std::shared_ptr<state::IActorStateProvider> actorState,
                                       std::shared_ptr<behaviour::IBehaviourTreeModel> behaviourTree,
                                       std::shared_ptr<animation::IAnimationResolver> resolver) {
    // The source is called once per actor. The controller is fully bound when its constructor
    // returns; if that throws, nothing is added to controllers_.
    auto controller = std::make_shared<ActorController>(actorState, behaviourTree, std::move(resolver),
                                                        views_(), reactionConfig_, scheduler_);
    controller->Inject(disposer_);
    // Keeping the controller also keeps its view alive, which the subscription handlers reach by
    // plain pointer.
    controllers_.push_back(std::move(controller));
}

}  // namespace corvalla::actors::view
