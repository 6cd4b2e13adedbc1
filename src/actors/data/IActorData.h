#pragma once

#include "actors/ActorType.h"

namespace corvalla::actors::data {

// Speed and patience per kind of actor, from the design tables.
class IActorData {
public:
    virtual ~IActorData() = default;

    // World units per second.
    virtual float GetMoveSpeed(ActorType actorType) const = 0;
    // How long the actor waits in a queue before it gives up.
    virtual float GetMaxWaitTimeSeconds(ActorType actorType) const = 0;
};

}  // namespace corvalla::actors::data
