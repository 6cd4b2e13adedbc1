/*
 * Answers two drawing questions about a facing direction: whether the front or back skin is used,
 * and the sign of the horizontal scale. Both switches name the same eight directions and have no
 * default, so a value outside them falls through to the throw below the switch.
 */
#include "actors/animation/FacingExtensions.h"

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::actors::animation::FacingExtensions {

using foundation::extensions::FacingDirection;

namespace {

std::string Describe(FacingDirection direction) {
    return "No facing direction " + std::to_string(static_cast<int>(direction));
}

}  // namespace

bool UseFrontSkin(FacingDirection direction) {
    switch (direction) {
        case FacingDirection::Right:
        case FacingDirection::Left:
        case FacingDirection::DownLeft:
        case FacingDirection::Down:
        case FacingDirection::DownRight:
            return true;
        case FacingDirection::UpRight:
        case FacingDirection::Up:
        case FacingDirection::UpLeft:
            return false;
    }
    throw platform::core::ArgumentOutOfRangeError("direction", Describe(direction));
}

// The diagonals pair differently by skin side: DownLeft gives 1 and DownRight -1, while UpLeft
// gives -1 and UpRight 1. The sign therefore cannot be read from left or right alone.
float DirectionToScaleX(FacingDirection direction) {
    switch (direction) {
        case FacingDirection::Right:
        case FacingDirection::Up:
        case FacingDirection::UpLeft:
        case FacingDirection::DownRight:
            return -1.0f;
        case FacingDirection::UpRight:
        case FacingDirection::Left:
        case FacingDirection::DownLeft:
        case FacingDirection::Down:
            return 1.0f;
    }
    throw platform::core::ArgumentOutOfRangeError("facingDirection", Describe(direction));
}

}  // namespace corvalla::actors::animation::FacingExtensions
