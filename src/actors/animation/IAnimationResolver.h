#pragma once

#include <string>

#include "actors/ActorType.h"
#include "actors/waypoints/Interaction.h"
#include "economy/staff/StaffType.h"
#include "foundation/extensions/FacingDirection.h"

namespace corvalla::actors::animation {

// Turns an actor's facing, movement and interaction into the names of its animation and skin side.
class IAnimationResolver {
public:
    virtual ~IAnimationResolver() = default;

    virtual ActorType Actor() const = 0;
    // -1 when the resolver serves no staff type.
    virtual economy::staff::StaffType Staff() const = 0;
    virtual std::string GetIdleAnimation(foundation::extensions::FacingDirection direction) const = 0;
    virtual std::string GetWalkingAnimation(foundation::extensions::FacingDirection direction) const = 0;
    virtual std::string GetAnimationName(waypoints::Interaction interaction,
                                         foundation::extensions::FacingDirection direction) const = 0;
    // The suffix of the person's base skin: Front or Back.
    virtual std::string GetSkinVariant(foundation::extensions::FacingDirection direction) const = 0;
};

}  // namespace corvalla::actors::animation
