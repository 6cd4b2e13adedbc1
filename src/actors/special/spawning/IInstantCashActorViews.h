#pragma once

#include <memory>

#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/state/IActorStateProvider.h"

namespace corvalla::actors::special::spawning {

// What the VIP guest shows in the world beyond its person (the tappable offer button that follows
// it); the VIP spawner attaches it once, when it makes the guest's actor.
class IInstantCashActorViews {
public:
    virtual ~IInstantCashActorViews() = default;
    virtual void Attach(std::shared_ptr<state::IActorStateProvider> actorStateProvider,
                        std::shared_ptr<behaviour::IBehaviourTreeModel> behaviourTreeModel) = 0;
};

}  // namespace corvalla::actors::special::spawning
