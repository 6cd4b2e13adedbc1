/*
 * Turns what a person is doing and the way they face into the name of an animation or a skin
 * suffix. Nearly every answer is a front and back pair from which one shared helper picks. The
 * waiter and cleaner classes replace just the walking or the idle pair and inherit the rest.
 */
#include "actors/animation/DefaultAnimationResolver.h"

#include "actors/animation/AnimationConstants.h"
#include "actors/animation/FacingExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::animation {

using foundation::extensions::FacingDirection;
using waypoints::Interaction;
using Names = AnimationConstants;

std::string DefaultAnimationResolver::FrontOrBack(FacingDirection direction, std::string_view front,
                                                  std::string_view back) {
    // The chosen view is copied into a string, so the caller owns the result.
    return std::string(FacingExtensions::UseFrontSkin(direction) ? front : back);
}

std::string DefaultAnimationResolver::GetIdleAnimation(FacingDirection direction) const {
    return FrontOrBack(direction, Names::IdleFront, Names::IdleBack);
}

std::string DefaultAnimationResolver::GetWalkingAnimation(FacingDirection direction) const {
    return FrontOrBack(direction, Names::WalkingFront, Names::WalkingBack);
}

std::string DefaultAnimationResolver::GetAnimationName(Interaction interaction,
                                                       FacingDirection direction) const {
    switch (interaction) {
        // The pairs in this switch are named directly and not through the virtual getters, so a
        // subclass that overrides its walking or idle pair does not change the answers given here.
        case Interaction::None:
            return FrontOrBack(direction, Names::WalkingFront, Names::WalkingBack);
        case Interaction::Table:
            return FrontOrBack(direction, Names::SittingFront, Names::SittingBack);
        case Interaction::Toilet:
        case Interaction::WashBasin:
        case Interaction::FoodPickUp:
        case Interaction::Cook:
        case Interaction::Host:
        case Interaction::Manage:
            return FrontOrBack(direction, Names::IdleFront, Names::IdleBack);
        case Interaction::WaitForShiftEnd:
            return FrontOrBack(direction, Names::CleaningStaffIdleFront, Names::CleaningStaffIdleBack);
        case Interaction::LobbyQueue:
        case Interaction::ToiletQueue:
            return FrontOrBack(direction, Names::WaitingFront, Names::WaitingBack);
        case Interaction::InstantCash:
            // The one animation without a front and back pair, so the direction plays no part.
            return std::string(Names::VIPIdle);
    }
    // Reached only when no case matched, such as a number cast to Interaction that has no
    // enumerator.
    throw platform::core::ArgumentOutOfRangeError(
        "interaction", "No animation for interaction " + std::to_string(static_cast<int>(interaction)));
}

// Gives a suffix for a base skin and not an animation name: a base skin B becomes BFront or BBack.
std::string DefaultAnimationResolver::GetSkinVariant(FacingDirection direction) const {
    return FrontOrBack(direction, Names::Front, Names::Back);
}

std::string WaiterAnimationResolver::GetWalkingAnimation(FacingDirection direction) const {
    return FrontOrBack(direction, Names::WaiterWalkingFront, Names::WaiterWalkingBack);
}

std::string CleanerAnimationResolver::GetIdleAnimation(FacingDirection direction) const {
    return FrontOrBack(direction, Names::CleaningStaffIdleFront, Names::CleaningStaffIdleBack);
}

}  // namespace corvalla::actors::animation
