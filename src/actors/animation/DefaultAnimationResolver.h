#pragma once

#include <string>
#include <string_view>

#include "actors/animation/IAnimationResolver.h"

namespace corvalla::actors::animation {

// The animation names every kind of person shares; a kind overrides its idle or walking pair.
// Every name of a front/back pair takes the front one when FacingExtensions::UseFrontSkin holds.
class DefaultAnimationResolver : public IAnimationResolver {
public:
    std::string GetIdleAnimation(foundation::extensions::FacingDirection direction) const override;
    std::string GetWalkingAnimation(foundation::extensions::FacingDirection direction) const override;
    // ArgumentOutOfRangeError naming "interaction" for a value outside the enumeration.
    std::string GetAnimationName(waypoints::Interaction interaction,
                                 foundation::extensions::FacingDirection direction) const override;
    std::string GetSkinVariant(foundation::extensions::FacingDirection direction) const final;

protected:
    static std::string FrontOrBack(foundation::extensions::FacingDirection direction, std::string_view front,
                                   std::string_view back);
};

// Guests, the VIP guest, the manager, chefs and hosts.
class CustomerAnimationResolver final : public DefaultAnimationResolver {
public:
    ActorType Actor() const override { return ActorType::Customer; }
    economy::staff::StaffType Staff() const override { return static_cast<economy::staff::StaffType>(-1); }
};

// Waiters carry a tray while they walk.
class WaiterAnimationResolver final : public DefaultAnimationResolver {
public:
    ActorType Actor() const override { return ActorType::Staff; }
    economy::staff::StaffType Staff() const override { return economy::staff::StaffType::Waiter; }
    std::string GetWalkingAnimation(foundation::extensions::FacingDirection direction) const override;
};

// Cleaners stand with their mop.
class CleanerAnimationResolver final : public DefaultAnimationResolver {
public:
    ActorType Actor() const override { return ActorType::Staff; }
    economy::staff::StaffType Staff() const override { return economy::staff::StaffType::Cleaner; }
    std::string GetIdleAnimation(foundation::extensions::FacingDirection direction) const override;
};

}  // namespace corvalla::actors::animation
