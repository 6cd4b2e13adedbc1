#pragma once

#include <memory>

#include "actors/behaviour/IBehaviourTreeModel.h"
#include "actors/state/IActorStateModifier.h"
#include "actors/state/IActorStateProvider.h"

namespace corvalla::actors::spawning {

// What a spawner keeps of one actor: its tree runner and both sides of its state.
struct ActorItem {
    std::shared_ptr<behaviour::IBehaviourTreeModel> BehaviourTreeModel;
    std::shared_ptr<state::IActorStateProvider> ActorStateProvider;
    std::shared_ptr<state::IActorStateModifier> ActorStateModifier;
};

}  // namespace corvalla::actors::spawning
