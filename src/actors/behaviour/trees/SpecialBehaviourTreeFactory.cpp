/*
 * Assembles the manager's endless round and the VIP guest's single visit from the inherited leaf
 * helpers. Both use the same order around a spot: request it, walk there, enter, stay, then exit.
 */
#include "actors/behaviour/trees/SpecialBehaviourTreeFactory.h"

#include "actors/behaviour_tree/BehaviourTreeBuilder.h"

namespace corvalla::actors::behaviour::trees {

using behaviour_tree::BehaviourTreeBuilder;
using waypoints::Interaction;
using waypoints::WorldLocation;
using NodePtr = AbstractBehaviourTreeFactory::NodePtr;

// Exit closes each pass, so the old spot is free before the next RequestRandom.
NodePtr ManagerBehaviourTreeFactory::Create() {
    const auto& idle = behaviourData_->ManagerIdleTimeRangeSeconds();
    return BehaviourTreeBuilder()
        .RepeatUntil(Infinite())
        .Do(RequestRandom(Interaction::Manage))
        .Do(GoTo())
        .Do(Enter())
        .Do(Wait(idle.From(), idle.To()))
        .Do(Exit())
        .End()
        .Build();
}

// As a plain sequence, it stops at the first step that fails.
NodePtr InstantCashBehaviourTreeFactory::Create() {
    return BehaviourTreeBuilder()
        .Sequence()
        .Do(EnterWorld(WorldLocation::WorldEntry))
        .Do(Request(Interaction::InstantCash))
        .Do(GoTo())
        .Do(Enter())
        .Do(InstantCash())
        .Do(Exit())
        .Do(GoTo(WorldLocation::WorldEntry))
        .End()
        .Build();
}

}  // namespace corvalla::actors::behaviour::trees
