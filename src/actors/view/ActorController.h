#pragma once

#include <memory>

#include "actors/animation/IAnimationResolver.h"
#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/reactions/ActorReactionConfig.h"
#include "actors/state/IActorStateProvider.h"
#include "actors/view/IActorView.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::actors::view {

// Binds one actor's state to its view, all in the constructor: position, facing and walking at
// once and on every change; interactions; timed progress; reactions, of which the failures hide
// after the configured timeout. Whenever the actor's tree starts (a pooled actor reused), the view
// gets the skins rerolled for it; while the tree does not run, the actor is not drawn.
class ActorController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    ActorController(const std::shared_ptr<state::IActorStateProvider>& actorState,
                    const std::shared_ptr<behaviour::IBehaviourTreeModel>& behaviourTree,
                    std::shared_ptr<animation::IAnimationResolver> resolver, std::shared_ptr<IActorView> view,
                    std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig,
                    std::shared_ptr<platform::rx::IScheduler> scheduler);

    IActorView& View() const { return *view_; }

private:
    void OnReactionEvent(state::ActorReaction reaction);

    std::shared_ptr<IActorView> view_;
    std::shared_ptr<const reactions::ActorReactionConfig> reactionConfig_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<platform::rx::SerialDisposable> reactionTimer_;
};

}  // namespace corvalla::actors::view
