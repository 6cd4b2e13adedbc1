#pragma once

#include <memory>

#include "actors/animation/IAnimationResolver.h"
#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/state/IActorStateProvider.h"

namespace corvalla::actors::spawning {

// What an actor's picture is made from. The spawners call it once per actor, right after its
// state and tree runner exist, with the animation resolver of its kind; what it makes lives as
// long as the game scene. The drawn game puts a view and its controller here
// (view::ActorViewFactory); headless, nothing is drawn.
class IActorViewFactory {
public:
    virtual ~IActorViewFactory() = default;

    virtual void CreateActorView(std::shared_ptr<state::IActorStateProvider> actorState,
                                 std::shared_ptr<behaviour::IBehaviourTreeModel> behaviourTree,
                                 std::shared_ptr<animation::IAnimationResolver> resolver) = 0;
};

// Draws nothing; counts the actors it was given.
class HeadlessActorViewFactory final : public IActorViewFactory {
public:
    void CreateActorView(std::shared_ptr<state::IActorStateProvider>,
                         std::shared_ptr<behaviour::IBehaviourTreeModel>,
                         std::shared_ptr<animation::IAnimationResolver>) override {
        ++createdViews_;
    }
    int CreatedViews() const { return createdViews_; }

private:
    int createdViews_ = 0;
};

}  // namespace corvalla::actors::spawning
