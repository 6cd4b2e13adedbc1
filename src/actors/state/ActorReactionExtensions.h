#pragma once

#include "actors/state/ActorReaction.h"
#include "actors/waypoints/Interaction.h"

namespace corvalla::actors::state::ActorReactionExtensions {

// The reaction an actor shows when it fails to get a spot of that kind. Only the guests' kinds
// have one: any other kind throws ArgumentOutOfRangeError naming "interaction".
ActorReaction ToReaction(waypoints::Interaction interaction);

// True for the failures, whose icon hides by itself after a while; false for None and the waits
// (food, bill), which stay until replaced. ArgumentOutOfRangeError naming "actorReaction" outside
// the enumeration.
bool IsTimed(ActorReaction actorReaction);

}  // namespace corvalla::actors::state::ActorReactionExtensions
