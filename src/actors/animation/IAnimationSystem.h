#pragma once

#include <memory>

#include "actors/ActorType.h"
#include "actors/animation/IAnimationResolver.h"
#include "economy/staff/StaffType.h"

namespace corvalla::actors::animation {

// The animation resolver of each kind of actor, asked by the spawners.
class IAnimationSystem {
public:
    virtual ~IAnimationSystem() = default;

    // The resolver registered for the actor type, else the default (the guests') resolver.
    virtual std::shared_ptr<IAnimationResolver> GetResolver(ActorType actorType) const = 0;
    // The resolver registered for the staff type, else the default resolver.
    virtual std::shared_ptr<IAnimationResolver> GetResolver(economy::staff::StaffType staffType) const = 0;
};

}  // namespace corvalla::actors::animation
