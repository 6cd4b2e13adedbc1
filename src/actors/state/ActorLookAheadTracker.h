#pragma once

#include "platform/engine/Component.h"

namespace corvalla::actors::state {

// Marks the point, on an object of its own per actor, that an actor's walk moves along its path;
// the walk copies the object's position into the actor's state. It has no behaviour itself.
class ActorLookAheadTracker : public platform::engine::Component {};

}  // namespace corvalla::actors::state
