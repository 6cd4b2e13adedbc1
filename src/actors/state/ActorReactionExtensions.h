#pragma once

#include "actors/state/ActorReaction.h"
#include "actors/waypoints/Interaction.h"

namespace corvalla::actors::state::ActorReactionExtensions {

// The reaction an actor shows when it fails to get a spot of that kind. Only the guests' kinds
// have one: any other kind throws ArgumentOutOfRangeError naming "interaction".
ActorReaction ToReaction(waypoints::Interaction interaction);

}  // namespace corvalla::actors::state::ActorReactionExtensions
